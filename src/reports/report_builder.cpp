// The parts every timetable report shares: page frame, approval and signature blocks, row rules.
#include "reports/report_builder.h"

#include <algorithm>
#include <memory>

#include "i18n/lines.h"
#include "model/placement_kinds.h"
#include "model/project.h"
#include "model/text_codec.h"
#include "reports/class_report_builder.h"
#include "reports/room_report_builder.h"
#include "reports/teacher_report_builder.h"

namespace jadvalon {

using namespace lines;

namespace {

// The print dialog hides the separate-column box unless the second column is on, and offers
// neither times nor a separate column for rooms; options from elsewhere are read the same way,
// so a header never spans a column that is not written.
ReportOptions effective(ReportOptions options) {
  // Every later method reads options_ only through this adjusted copy, so columnsPerEntity,
  // addHeadingCells and addSlotCells always agree on how many entity columns there are.
  if (!options.secondColumn) options.separateColumn = false;
  if (options.kind == ReportKind::Rooms) {
    options.separateColumn = false;
    options.times = false;
  }
  return options;
}

// The result is the highest period with a nonzero grid entry in any class, raised to the period of
// any valid placement beyond it. For example, grids reaching period 6 and a placement at period 7
// give 7 rows; no marks and no placements give 0.
int periodRows(const TLoyiha& image, const IdMaps& ids) {
  int rows = 0;
  // Counts from the image are clamped to the array bounds before looping, and classes and
  // placements are indexed from 1.
  const int classCount = std::min<int>(image.classCount, kMaxClasses);
  for (int c = 1; c <= classCount; ++c)
    for (int d = 0; d < kDays; ++d)
      for (int p = 0; p < kPeriods; ++p)
        if (image.classes[c].grid[d][p] != 0) rows = std::max(rows, p + 1);
  const int lessonCount = std::min<int>(image.lessonCount, kMaxLessons);
  const int placementCount = std::min<int>(image.placementCount, kMaxPlacements);
  for (int n = 1; n <= placementCount; ++n) {
    const TJoy& placement = image.placements[n];
    // A placement counts only if its kind is stored, its day and period are in range, and its
    // lesson id maps to a lesson slot within the lesson count. Any other placement is skipped.
    const int l = ids.lessonSlot(placement.lessonId);
    if (!isStoredKind(placement.kind) || placement.day < 1 || placement.day > kDays ||
        placement.period < 1 || placement.period > kPeriods || l < 1 || l > lessonCount)
      continue;
    rows = std::max<int>(rows, placement.period);
  }
  return rows;
}

}  // namespace

// periodRows_ and cellTexts_ are built from image_, ids_, index_ and options_, which are declared
// before them, so those are already set. cellTexts_ receives the adjusted options.
ReportBuilder::ReportBuilder(const Project& project, const ReportOptions& options)
    : image_(project.image()),
      ids_(project.ids()),
      texts_(project.texts()),
      index_(project.occupancy()),
      options_(effective(options)),
      periodRows_(periodRows(image_, ids_)),
      cellTexts_(image_, ids_, index_, options_) {}

Report ReportBuilder::build() const {
  Report report;
  report.title = line(kReportTitle);
  report.pageTitle = line(kShiftGroupTitle);
  report.institution = loadText(image_.header.institution);
  report.academicYear = loadText(image_.header.academicYear);
  report.pageNumberFormat = line(kReportPageNumber);
  // A "%1" in the language line is replaced by the date; a line without one gets the date appended
  // after a space. An empty option leaves validFrom empty.
  if (!options_.validFrom.empty()) {
    report.validFrom = line(kReportValidFrom);
    const std::size_t mark = report.validFrom.find("%1");
    if (mark == std::string::npos)
      report.validFrom += " " + options_.validFrom;
    else
      report.validFrom.replace(mark, 2, options_.validFrom);
  }
  report.approval = {line(kReportApprovedHeading),     loadText(image_.header.institution),
                     line(kReportDirectorOf),          line(kReportDirectorSignature),
                     loadText(image_.header.director), line(kReportDateAndSeal)};
  report.signatures = options_.approval;
  report.signatureLines = {
      {line(kDeputyDirectorLabel), loadText(image_.teachers[kDeputyDirectorSlot].name)},
      {line(kPsychologistLabel), loadText(image_.teachers[kPsychologistSlot].name)}};

  // Positions outside the table are skipped: the command line reports them before this.
  std::vector<int> chosen;
  // Positions are 1-based and are kept in the order given, duplicates included. If none is valid,
  // the report keeps its frame but has no tables.
  for (const int position : options_.selection)
    if (position >= 1 && position <= entityCount()) chosen.push_back(position);
  if (chosen.empty()) return report;
  // The combined layout is used only when it was asked for and more than one entity is chosen.
  const bool combined = options_.arrangement == ReportArrangement::Combined && chosen.size() > 1;
  addTables(report, chosen, combined);
  return report;
}

// The day is 1-based, so dayNames is read at day - 1. There is no range check: the loops here pass
// days 1 to kDays.
std::string ReportBuilder::fullDayName(int day) const {
  return loadText(image_.header.dayNames[day - 1].fullName);
}
std::string ReportBuilder::shortDayName(int day) const {
  return loadText(image_.header.dayNames[day - 1].shortName);
}
// The period is 1-based, like the day.
std::string ReportBuilder::periodTime(int period) const {
  return loadText(image_.header.periodTimes[period - 1]);
}

// Only HeaderTwoRows overrides the given row span; every other kind keeps the rowSpan and colSpan
// passed in.
ReportCell ReportBuilder::cell(CellKind kind, std::string text, int rowSpan, int colSpan) {
  // A heading of the first header row that reaches down through the second.
  if (kind == CellKind::HeaderTwoRows) rowSpan = 2;
  return ReportCell{kind, {std::move(text)}, rowSpan, colSpan};
}

void ReportBuilder::addHeadingCells(ReportRow& row, CellKind kind, int first, int second,
                                    int third) const {
  // The cells pushed here match the columns counted by columnsPerEntity: two cells when separate,
  // one cell joined by "/" with the second column alone, otherwise one cell, plus the room cell
  // when thirdColumn is set.
  if (options_.separateColumn) {
    row.cells.push_back(cell(kind, line(first)));
    row.cells.push_back(cell(kind, line(second)));
  } else if (options_.secondColumn) {
    row.cells.push_back(cell(kind, line(first) + "/" + line(second)));
  } else {
    row.cells.push_back(cell(kind, line(first)));
  }
  if (options_.thirdColumn) row.cells.push_back(cell(kind, line(third)));
}

void ReportBuilder::addSlotCells(ReportRow& row, const SlotContent& texts,
                                 bool continuesDouble) const {
  const SlotTexts& page = texts.page;
  const SlotTexts& marked = texts.marked;
  // markedLines is stored only when it differs from lines, so printedTable keeps lines otherwise.
  // continuesAbove is set on every cell of the slot, so the printed forms join each column of a
  // double on its own.
  auto add = [&](CellKind kind, std::vector<std::string> lines,
                 std::vector<std::string> markedLines) {
    ReportCell added{kind, std::move(lines)};
    if (markedLines != added.lines) added.markedLines = std::move(markedLines);
    added.continuesAbove = continuesDouble;
    row.cells.push_back(std::move(added));
  };
  if (options_.separateColumn) {
    add(CellKind::Body, {page.first}, {marked.first});
    add(CellKind::Body, {page.second}, {marked.second});
  } else if (options_.secondColumn) {
    // The first and second texts go into one BoldBody cell as two lines; hasSecondTexts looks for
    // exactly this shape.
    add(CellKind::BoldBody, {page.first, page.second}, {marked.first, marked.second});
  } else {
    add(CellKind::Body, {page.first}, {marked.first});
  }
  if (options_.thirdColumn) add(CellKind::RoomCell, {page.third}, {marked.third});
}

// For example, separate and third columns give 3; a joined second column without the third gives
// 1.
int ReportBuilder::columnsPerEntity() const {
  return 1 + (options_.separateColumn ? 1 : 0) + (options_.thirdColumn ? 1 : 0);
}

// A day whose kept periods are 1, 2 and 4 gives three rows. The first row carries the day cell
// with rowSpan 3, and the period labels are 1, 2 and 4. Later rows have no day cell, because
// placeCells skips the column it covers.
void ReportBuilder::addDayDownRows(
    ReportTable& table, const std::function<bool(int, int)>& occupied,
    const std::function<void(ReportRow&, int, int)>& addCells) const {
  for (int day = 1; day <= kDays; ++day) {
    std::vector<int> kept;
    for (int period = 1; period <= periodRows_; ++period)
      if (occupied(day, period)) kept.push_back(period);
    for (std::size_t i = 0; i < kept.size(); ++i) {
      ReportRow row;
      if (i == 0)
        row.cells.push_back(
            cell(CellKind::DaySpan, shortDayName(day), static_cast<int>(kept.size())));
      row.cells.push_back(cell(CellKind::GreyLabel, std::to_string(kept[i])));
      if (options_.times) row.cells.push_back(cell(CellKind::GreyLabel, periodTime(kept[i])));
      addCells(row, day, kept[i]);
      table.bodyRows.push_back(std::move(row));
    }
  }
}

void ReportBuilder::addDayAcrossRows(
    ReportTable& table, const std::function<void(ReportRow&, int, int)>& addCells) const {
  // Every period from 1 to periodRows_ gets a row, whether or not anything is occupied at it.
  for (int period = 1; period <= periodRows_; ++period) {
    ReportRow row;
    row.cells.push_back(cell(CellKind::GreyLabel, std::to_string(period)));
    if (options_.times) row.cells.push_back(cell(CellKind::GreyLabel, periodTime(period)));
    for (int day = 1; day <= kDays; ++day) addCells(row, day, period);
    table.bodyRows.push_back(std::move(row));
  }
}

Report buildReport(const Project& project, const ReportOptions& options) {
  std::unique_ptr<ReportBuilder> builder;
  switch (options.kind) {
    case ReportKind::Classes:
      builder = std::make_unique<ClassReportBuilder>(project, options);
      break;
    case ReportKind::Teachers:
      builder = std::make_unique<TeacherReportBuilder>(project, options);
      break;
    case ReportKind::Rooms:
      builder = std::make_unique<RoomReportBuilder>(project, options);
      break;
  }
  return builder->build();
}

}  // namespace jadvalon
