// The intersection window.
#include "board/tf_kesishma.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "i18n/qt/icon_set.h"
#include "model/placement_kinds.h"
#include "model/project.h"
#include "model/record_names.h"
#include "model/text_codec.h"

namespace jadvalon {
namespace {

const QColor kAcceptable(150, 255, 150);
const QColor kForbidden(255, 150, 150);
// A constraint that forbids the chosen slot stands out of the six grids.
const QColor kForbidding(255, 215, 215);

// kWeekColumns counts the day columns of zc; column 0 holds the period numbers.
constexpr int kWeekColumns = 7;  // day 7 is shown, never acceptable
constexpr int kRoomRows = 10;
constexpr int kWideColumn = 460;
constexpr int kHalfColumn = 230;
constexpr int kHeaderHeight = 20;
constexpr int kRowHeight = 22;

// Record names arrive as UTF-8 in std::string.
QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

// How one of the six constraint grids is built: its object name, the constraint it asks about, the
// header text line, whether it has a column for each group, and how many data rows it has.
struct Tfkesishma::GridRole {
  const char* name;
  Constraint constraint;
  int headerLine;
  bool perGroup;  // a column for each group, headed "1 - " and "2 - "
  int rows;
};

const Tfkesishma::GridRole& Tfkesishma::roleOf(int k) {
  static const GridRole roles[kConstraintGrids] = {
      {"g1", Constraint::Lesson, lines::kIntersectionLessonHeader, false, 1},
      {"g2", Constraint::Class, lines::kIntersectionClassHeader, false, 1},
      {"g3", Constraint::Subject, lines::kIntersectionSubjectHeader, true, 1},
      {"g4", Constraint::Teacher, lines::kIntersectionTeacherHeader, true, 1},
      {"g5", Constraint::MethodDay, lines::kIntersectionMethodDayHeader, true, 1},
      {"g6", Constraint::Room, lines::kIntersectionRoomsHeader, true, kRoomRows},
  };
  // k is clamped, so k = 0 gives g1's role and k = 9 gives g6's role instead of reading outside
  // the table.
  return roles[std::clamp(k, 1, kConstraintGrids) - 1];
}

Tfkesishma::Tfkesishma(Project& project, const UiTexts& texts, const IconSet& icons, int lessonSlot,
                       QWidget* parent)
    : QDialog(parent),
      project_(project),
      texts_(texts),
      icons_(icons),
      intersection_(project.image(), project.ids(), lessonSlot) {
  setObjectName(QStringLiteral("Tfkesishma"));
  setModal(true);
  build();
  fillWeek();
  // Choosing day 1, period 1 also fills the six grids the first time.
  selectSlot(1, 1);
}

FlagGrid* Tfkesishma::constraintGrid(int k) const {
  // Unlike roleOf(), an index out of range gives nullptr here rather than being clamped.
  return k >= 1 && k <= kConstraintGrids ? grids_[static_cast<std::size_t>(k - 1)] : nullptr;
}

void Tfkesishma::build() {
  const TLoyiha& image = project_.image();
  const RecordNames names(image, project_.ids());
  const int lessonSlot = intersection_.lessonSlot();
  const TDars& lesson = image.lessons[lessonSlot];
  // The lesson counts as split when the intersection has two groups; a second subject is named
  // only when it differs from the first.
  const bool split = intersection_.groups() == 2;
  const bool secondSubject = split && lesson.subject2 != lesson.subject1;

  // Caption: the lesson as class and subject short names.
  QString caption = texts_.text(lines::kIntersectionTitle);
  // An invalid intersection leaves the caption as the bare title and the grids' text rows empty.
  if (intersection_.valid()) {
    caption += QStringLiteral(" - (") + qs(names.className(lesson.classId, true)) +
               QStringLiteral(", ") + qs(names.subjectName(lesson.subject1, true));
    if (secondSubject)
      caption += QStringLiteral(", ") + qs(names.subjectName(lesson.subject2, true));
    caption += QLatin1Char(')');
  }
  setWindowTitle(caption);

  zc = new FlagGrid(this);
  zc->setObjectName(QStringLiteral("zc"));
  // The widths are 30 pixels for the period column and 40 for each of the seven day columns.
  std::vector<int> weekWidths(kWeekColumns + 1, 40);
  weekWidths[0] = 30;
  zc->setShape(weekWidths, kHeaderHeight, kRowHeight, kPeriods, 1);
  zc->setPicturesCentred(true);
  zc->setDragging(true);
  for (int d = 1; d <= kWeekColumns; ++d)
    zc->setText(0, d, texts_.text(lines::kShortDayNameFirst + d - 1));
  for (int p = 1; p <= kPeriods; ++p) zc->setText(p, 0, QString::number(p));
  connect(zc, &FlagGrid::cellPressed, this,
          [this](int row, int column) { selectSlot(column, row); });

  auto* conditions = new QVBoxLayout;
  lvaqt = new QLabel(this);
  lvaqt->setObjectName(QStringLiteral("lvaqt"));
  QFont bold = lvaqt->font();
  bold.setBold(true);
  lvaqt->setFont(bold);
  conditions->addWidget(lvaqt);
  for (int k = 1; k <= kConstraintGrids; ++k) {
    const GridRole& role = roleOf(k);
    auto* grid = new FlagGrid(this);
    grid->setObjectName(QString::fromLatin1(role.name));
    if (role.perGroup) {
      // The two per-group columns of 230 pixels add up to the 460 of a single-column grid, so all
      // six grids are the same width.
      grid->setShape({kHalfColumn, kHalfColumn}, kHeaderHeight, kRowHeight, role.rows);
      for (int g = 0; g < 2; ++g)
        grid->setText(
            0, g, QString::number(g + 1) + QStringLiteral(" - ") + texts_.text(role.headerLine));
    } else {
      grid->setShape({kWideColumn}, kHeaderHeight, kRowHeight, role.rows);
      grid->setText(0, 0, texts_.text(role.headerLine));
    }
    connect(grid, &FlagGrid::cellPressed, this,
            [this, k](int row, int column) { constraintPressed(k, row, column); });
    grids_[static_cast<std::size_t>(k - 1)] = grid;
    conditions->addWidget(grid);
  }
  auto* hint = new QLabel(texts_.text(lines::kIntersectionFlipHint), this);
  hint->setObjectName(QStringLiteral("flipHint"));
  hint->setWordWrap(true);
  conditions->addWidget(hint);
  conditions->addStretch(1);

  LJAMI = new QLabel(this);
  LJAMI->setObjectName(QStringLiteral("LJAMI"));
  LJAMI->setFont(bold);
  auto* week = new QVBoxLayout;
  week->addWidget(zc);
  week->addWidget(LJAMI);
  week->addStretch(1);

  Btok = new QPushButton(texts_.text(lines::kOk), this);
  Btok->setObjectName(QStringLiteral("Btok"));
  Btok->setDefault(true);
  btno = new QPushButton(texts_.text(lines::kCancel), this);
  btno->setObjectName(QStringLiteral("btno"));
  connect(Btok, &QPushButton::clicked, this, &Tfkesishma::accept);
  connect(btno, &QPushButton::clicked, this, &Tfkesishma::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Btok);
  buttons->addWidget(btno);

  auto* panes = new QHBoxLayout;
  panes->addLayout(week);
  panes->addSpacing(12);
  panes->addLayout(conditions);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(panes, 1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // What each grid names does not change while the window is open: its texts are set once.
  const QString subjects =
      qs(names.subjectName(lesson.subject1)) +
      (secondSubject ? QStringLiteral(", ") + qs(names.subjectName(lesson.subject2)) : QString());
  // g1 names the lesson as class plus subjects, and g2 names the class alone.
  grids_[0]->setText(1, 0,
                     intersection_.valid()
                         ? QStringLiteral("(") + qs(names.className(lesson.classId)) +
                               QStringLiteral(", ") + subjects + QLatin1Char(')')
                         : QString());
  grids_[1]->setText(1, 0, intersection_.valid() ? qs(names.className(lesson.classId)) : QString());
  // Per-group columns are filled only for the groups the lesson has; with one group, column 1
  // stays empty.
  for (int g = 0; g < intersection_.groups(); ++g) {
    const int subject = intersection_.slotOf(Constraint::Subject, g);
    const int teacher = intersection_.slotOf(Constraint::Teacher, g);
    grids_[2]->setText(1, g, subject != 0 ? qs(loadText(image.subjects[subject].name)) : QString());
    // g4 (teacher) and g5 (method day) both name the group's teacher.
    for (const int k : {4, 5})
      grids_[static_cast<std::size_t>(k - 1)]->setText(
          1, g, teacher != 0 ? qs(loadText(image.teachers[teacher].name)) : QString());
    const std::vector<int>& rooms = intersection_.rooms(g);
    // At most kRoomRows rooms are listed for each group; any further rooms get no row.
    for (int i = 0; i < static_cast<int>(rooms.size()) && i < kRoomRows; ++i)
      grids_[5]->setText(i + 1, g, roomName(rooms[static_cast<std::size_t>(i)]));
  }
}

QString Tfkesishma::roomName(int slot) const {
  return qs(loadText(project_.image().rooms[slot].name));
}

void Tfkesishma::fillWeek() {
  const QPixmap yes = icons_.shared(QStringLiteral("yes_no/yes.bmp"));
  const QPixmap no = icons_.shared(QStringLiteral("yes_no/no.bmp"));
  // All seven day columns are drawn, but the last cell field is true only for d <= kDays, which
  // sets the columns beyond the working days apart.
  for (int d = 1; d <= kWeekColumns; ++d) {
    for (int p = 1; p <= kPeriods; ++p) {
      const bool acceptable = intersection_.acceptable(d, p);
      zc->setCell(
          p, d,
          {QString(), acceptable ? yes : no, acceptable ? kAcceptable : kForbidden, d <= kDays});
    }
  }
  // The total is the intersection's count of acceptable slots, redone each time the week is
  // refilled.
  LJAMI->setText(texts_.text(lines::kTotalLabel) + QLatin1Char(' ') +
                 QString::number(intersection_.acceptableCount()) + QLatin1Char(' ') +
                 texts_.text(lines::kTotalHoursUnit));
}

void Tfkesishma::selectSlot(int day, int period) {
  // Out-of-range input, such as a header cell or day 7, leaves the chosen slot and every grid
  // unchanged.
  if (day < 1 || day > kDays || period < 1 || period > kPeriods) return;
  day_ = day;
  period_ = period;
  // setSelected takes (row, column), so the period comes first.
  zc->setSelected(period, day);
  // The full day name comes from the line at kFullDayNameFirst offset by the day, followed by the
  // period number.
  lvaqt->setText(texts_.text(lines::kFullDayNameFirst + day - 1) + QStringLiteral(" - ") +
                 QString::number(period));
  fillConstraints();
}

void Tfkesishma::fillConstraints() {
  const QPixmap yes = icons_.shared(QStringLiteral("yes_no/yes.bmp"));
  const QPixmap no = icons_.shared(QStringLiteral("yes_no/no.bmp"));
  const QPixmap methodDay = icons_.shared(QStringLiteral("yes_no/metod.bmp"));
  for (int k = 1; k <= kConstraintGrids; ++k) {
    const GridRole& role = roleOf(k);
    FlagGrid* grid = grids_[static_cast<std::size_t>(k - 1)];
    // Data rows start at 1 under the header; index = row - 1 picks the record, which matters for
    // the room rows of g6.
    for (int column = 0; column < grid->columnCount(); ++column) {
      for (int row = 1; row <= role.rows; ++row) {
        FlagGrid::Cell cell = grid->cell(row, column);
        const int index = row - 1;
        // A place with no record gets no picture, no fill, and cannot be clicked.
        const bool names = intersection_.slotOf(role.constraint, column, index) != 0;
        const bool allows = intersection_.allows(role.constraint, column, index, day_, period_);
        // A forbidding method day shows its own picture instead of the plain "no".
        cell.picture = !names                                     ? QPixmap()
                       : role.constraint == Constraint::MethodDay ? (allows ? yes : methodDay)
                       : allows                                   ? yes
                                                                  : no;
        // Only records that forbid the chosen slot get a fill; all other cells get an invalid
        // QColor.
        cell.fill = names && !allows ? kForbidding : QColor();
        cell.clickable = names;
        grid->setCell(row, column, cell);
      }
    }
  }
}

void Tfkesishma::constraintPressed(int k, int row, int column) {
  // If flip() reports no change, nothing is redrawn.
  if (!intersection_.flip(roleOf(k).constraint, column, row - 1, day_, period_)) return;
  // A method day changes the whole day column; the week is redrawn as it now stands.
  fillWeek();
  fillConstraints();
}

void Tfkesishma::accept() {
  // Changes reach the project only here; reject() never calls apply(), so Cancel leaves the
  // project untouched.
  intersection_.apply(project_);
  QDialog::accept();
}

}  // namespace jadvalon
