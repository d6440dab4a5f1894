// The distribution window.
#include "board/tf_taqsimot.h"

#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>
#include <variant>

#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "i18n/qt/icon_set.h"
#include "model/project.h"
#include "model/text_codec.h"
#include "reports/grid_workbook.h"
#include "reports/report_files.h"
#include "storage/utf8_path.h"
#include "storage/write_error_text.h"

namespace jadvalon {
namespace {

// Rows 0 (headers) and 1 (totals) stay above the entities' rows.
constexpr int kHeaderRows = 2;
// The grid row that holds the column totals, written by showTotals once a run is finished.
constexpr int kTotalsRow = 1;
// The least width a class column may take, however short the class's short name is.
constexpr int kNarrowestClass = 26;

QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }

// Events after which the sheet no longer shows what the project holds.
bool changesSheet(const ChangeEvent& event) {
  // Placement events are not in the list, so only record and image changes make the visible sheet
  // refill.
  return std::holds_alternative<change::RecordAdded>(event) ||
         std::holds_alternative<change::RecordReplaced>(event) ||
         std::holds_alternative<change::RecordsRemoved>(event) ||
         std::holds_alternative<change::RecordsMoved>(event) ||
         std::holds_alternative<change::RecordsChanged>(event) ||
         std::holds_alternative<change::ImageReplaced>(event);
}

}  // namespace

// The grid is filled step by step by a DistributionRun that restart creates. A 1 ms timer calls
// step until the run is finished, and showTotals then writes the totals row.
TFtaqsimot::TFtaqsimot(Project& project, const UiTexts& texts, const IconSet& icons, PrintDesk desk,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), project_(project), texts_(texts), desk_(std::move(desk)) {
  setObjectName(QStringLiteral("TFtaqsimot"));
  L1 = new QLabel(this);
  L1->setObjectName(QStringLiteral("L1"));
  combo = new QComboBox(this);
  combo->setObjectName(QStringLiteral("combo"));
  combo->setMinimumWidth(260);
  combo->setMaxVisibleItems(25);
  spprint = new QToolButton(this);
  spprint->setObjectName(QStringLiteral("spprint"));
  spprint->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The button's picture comes from the shared icon set by its path.
  spprint->setIcon(icons.picture(QStringLiteral("24x24/excel.bmp")));
  grid_ = new DistributionGrid(this);

  auto* head = new QHBoxLayout;
  head->addWidget(L1);
  head->addWidget(combo);
  head->addStretch(1);
  head->addWidget(spprint);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(grid_, 1);

  // Each timeout runs one step of the current run, so the window stays responsive while a large
  // school is filled.
  timer_.setInterval(1);
  connect(&timer_, &QTimer::timeout, this, &TFtaqsimot::step);
  // Choosing another entry starts the sheet again with only that entity.
  connect(combo, &QComboBox::activated, this, [this] { restart(); });
  connect(spprint, &QToolButton::clicked, this, [this] { exportSheet(); });
  // Events that arrive while the window is hidden are dropped. The sheet is rebuilt when it is
  // next shown, because showLayout calls retranslate, which refills and restarts.
  subscription_ = project_.subscribe([this](const ChangeEvent& event) {
    if (!isVisible() || !changesSheet(event)) return;
    fillFilter();
    restart();
  });
  // A language change while hidden is likewise picked up by showLayout.
  connect(&texts_, &UiTexts::changed, this, [this] {
    if (isVisible()) retranslate();
  });
  resize(900, 560);
}

TFtaqsimot::~TFtaqsimot() = default;

void TFtaqsimot::showLayout(DistributionLayout layout) {
  layout_ = layout;
  // Emptying the combo makes fillFilter see index -1, so every new showing starts on the "all"
  // entry.
  combo->clear();
  retranslate();
  show();
  raise();
  activateWindow();
}

// The filter's first entry and the grid headers are language texts, so a language change refills
// the filter and starts the sheet again.
void TFtaqsimot::retranslate() {
  spprint->setText(texts_.text(lines::kDistributionExportExcel));
  spprint->setToolTip(texts_.text(lines::kDistributionExportExcel));
  const bool plan = layout_ == DistributionLayout::CurriculumPlan;
  setWindowTitle(texts_.text(plan ? lines::kCurriculumPlan : lines::kTeacherLoadSheet));
  L1->setText(texts_.text(plan ? lines::kPlanFilterLabel : lines::kLoadSheetFilterLabel));
  fillFilter();
  restart();
}

// Entry 0 is "all", and entity slot s sits at entry s. restart passes the entry index to the run
// as the filter.
void TFtaqsimot::fillFilter() {
  const int chosen = combo->currentIndex();
  const TLoyiha& image = project_.image();
  combo->clear();
  combo->addItem(texts_.text(lines::kFilterAll));
  if (layout_ == DistributionLayout::CurriculumPlan) {
    for (int s = 1; s <= image.subjectCount; ++s)
      combo->addItem(qs(loadText(image.subjects[s].name)));
  } else {
    for (int t = 1; t <= image.teacherCount; ++t)
      combo->addItem(qs(loadText(image.teachers[t].name)));
  }
  // The previous choice is kept while it still exists. For example, teacher 5 is chosen and only 3
  // teachers remain: the combo has 4 entries, so the choice falls back to 0, which is "all".
  combo->setCurrentIndex(chosen >= 0 && chosen < combo->count() ? chosen : 0);
}

void TFtaqsimot::restart() {
  const TLoyiha& image = project_.image();
  const bool plan = layout_ == DistributionLayout::CurriculumPlan;
  // The window's usual widths at least; wider where the school's names or the language's headers
  // would be cut.
  const QFontMetrics metrics = grid_->fontMetrics();
  // The widest text plus 10 pixels of padding, bounded below by `narrowest` and above by `widest`.
  // With bounds 130 and 300, a 210-pixel name gives 220 and a 400-pixel name gives 300.
  const auto fitted = [&metrics](int narrowest, int widest, const QStringList& texts) {
    int width = narrowest;
    for (const QString& text : texts) width = std::max(width, metrics.horizontalAdvance(text) + 10);
    return std::min(width, widest);
  };
  QStringList subjects;
  for (int s = 1; s <= image.subjectCount; ++s) subjects << qs(loadText(image.subjects[s].name));
  // Column 0 holds the row numbers and has a fixed width of 30.
  std::vector<int> widths{30};
  if (plan) {
    widths.push_back(
        fitted(170, 320, subjects + QStringList{texts_.text(lines::kPlanSubjectsHeader)}));
  } else {
    QStringList teachers{texts_.text(lines::kLoadSheetTotalsRow)};
    for (int t = 1; t <= image.teacherCount; ++t) teachers << qs(loadText(image.teachers[t].name));
    widths.push_back(fitted(130, 300, teachers));
    widths.push_back(fitted(65, 200,
                            subjects + QStringList{texts_.text(lines::kLoadSheetSubjectHeader),
                                                   texts_.text(lines::kLoadSheetAllSubjects)}));
    // "9999,5" stands in for the widest hours value, so the total column fits it as well as its
    // header.
    widths.push_back(
        fitted(37, 90, {texts_.text(lines::kLoadSheetTotalColumn), QStringLiteral("9999,5")}));
  }
  // Class columns start after the layout's own columns: at 2 for the curriculum plan and at 4 for
  // the load sheet.
  classColumn_ = static_cast<int>(widths.size());
  for (int c = 1; c <= image.classCount; ++c)
    widths.push_back(fitted(kNarrowestClass, 90, {qs(loadText(image.classes[c].shortName))}));
  grid_->reset(widths, kHeaderRows, classColumn_);
  for (int c = 1; c <= image.classCount; ++c)
    grid_->setText(0, classColumn_ + c - 1, qs(loadText(image.classes[c].shortName)));
  if (plan) {
    grid_->setText(0, 1, texts_.text(lines::kPlanSubjectsHeader));
    grid_->setText(kTotalsRow, 1, texts_.text(lines::kPlanTotalsRow));
  } else {
    grid_->setText(0, 2, texts_.text(lines::kLoadSheetSubjectHeader));
    grid_->setText(kTotalsRow, 1, texts_.text(lines::kLoadSheetTotalsRow));
    grid_->setText(kTotalsRow, 2, texts_.text(lines::kLoadSheetAllSubjects));
    grid_->setText(0, 3, texts_.text(lines::kLoadSheetTotalColumn));
    grid_->setText(kTotalsRow, 3, texts_.text(lines::kLoadSheetTotalColumn));
  }
  // Replacing run_ drops any unfinished run, so ticks from the restarted timer only ever step the
  // new run.
  rowsShown_ = 0;
  // max(0, ...) turns an empty combo's index of -1 into "all".
  run_ = std::make_unique<DistributionRun>(image, project_.ids(), layout_,
                                           std::max(0, combo->currentIndex()));
  timer_.start();
}

void TFtaqsimot::step() {
  if (run_ == nullptr) return;
  // A step may return any number of rows. The totals are written only after the run reports
  // finished, and the timer stops then.
  for (const DistributionRow& row : run_->step()) appendRow(row);
  if (!run_->finished()) return;
  showTotals();
  timer_.stop();
}

void TFtaqsimot::finishRun() {
  while (running()) step();
}

QString TFtaqsimot::hours(int quarters) const {
  // The hours are counted in quarters and written with the project's decimal separator.
  return qs(formatQuarterHours(quarters, project_.texts().decimalSeparator()));
}

void TFtaqsimot::appendRow(const DistributionRow& row) {
  const TLoyiha& image = project_.image();
  const int r = grid_->appendRow();
  // Column 0 numbers the rows in the order they arrive, counting from 1 since restart.
  grid_->setText(r, 0, QString::number(++rowsShown_));
  if (layout_ == DistributionLayout::CurriculumPlan) {
    grid_->setText(r, 1, qs(loadText(image.subjects[row.entitySlot].name)));
  } else {
    grid_->setText(r, 1, qs(loadText(image.teachers[row.entitySlot].name)));
    grid_->setText(r, 2, qs(loadText(image.subjects[row.subjectSlot].name)));
    grid_->setText(r, 3, hours(row.totalQuarters()));
  }
  // The class in position c of quartersByClass goes to column classColumn_ + c. Zero hours leave
  // the cell empty.
  for (std::size_t c = 0; c < row.quartersByClass.size(); ++c)
    if (row.quartersByClass[c] > 0)
      grid_->setText(r, classColumn_ + static_cast<int>(c), hours(row.quartersByClass[c]));
}

void TFtaqsimot::showTotals() {
  const std::vector<int>& totals = run_->totalQuartersByClass();
  for (std::size_t c = 0; c < totals.size(); ++c)
    grid_->setText(kTotalsRow, classColumn_ + static_cast<int>(c), hours(totals[c]));
  // Only the load sheet has a total column, and it takes the grand total in the totals row.
  if (layout_ == DistributionLayout::TeacherLoads)
    grid_->setText(kTotalsRow, 3, hours(run_->grandTotalQuarters()));
}

bool TFtaqsimot::exportSheet() {
  // The workbook holds the whole sheet, also when it is still being filled.
  finishRun();
  // The grid's cell texts are copied row by row, together with its column widths, fixed rows and
  // columns and font, so the workbook matches the sheet.
  TextGrid sheet;
  for (int r = 0; r < grid_->rowCount(); ++r) {
    std::vector<std::string>& cells = sheet.rows.emplace_back();
    for (int c = 0; c < grid_->columnCount(); ++c) cells.push_back(grid_->text(r, c).toStdString());
  }
  sheet.columnWidths = grid_->columnWidths();
  sheet.fixedRows = grid_->fixedRows();
  sheet.fixedColumns = grid_->fixedColumns();
  sheet.fontName = grid_->font().family().toStdString();

  const ReportFiles files(desk_.folder);
  // Without a free report number, the target is the temp folder itself. Nothing is written, and
  // the error names that folder.
  const std::optional<int> number = files.firstFreeNumber();
  const std::filesystem::path target =
      number ? files.exportFile(*number, ".xlsx") : desk_.folder.temp();
  const WriteResult written =
      number ? writeGridWorkbook(sheet, target)
             : WriteResult{WriteError::Other, "every report number in " +
                                                  utf8FromPath(desk_.folder.temp()) + " is taken"};
  // On failure the message gives the reason and the target path, and the export reports false.
  if (!written.ok()) {
    project_.prompter().message(texts_.text(lines::kExportNotWritten).toStdString() + ": " +
                                    writeErrorReason(project_.texts(), written) + "\n" +
                                    utf8FromPath(target),
                                Severity::Error);
    return false;
  }
  const QUrl url = QUrl::fromLocalFile(qs(utf8FromPath(target)));
  // A missing opener, or an opener that fails, only gives a warning. The export still counts as
  // written.
  if (!desk_.openDocument || !desk_.openDocument(url))
    // The workbook is there; the user can open it by hand.
    project_.prompter().message(
        texts_.text(lines::kExportNotOpened).toStdString() + "\n" + utf8FromPath(target),
        Severity::Warning);
  return true;
}

}  // namespace jadvalon
