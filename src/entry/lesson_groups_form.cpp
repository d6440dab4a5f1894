// The group columns of the lesson dialogs and their coupling.
#include "entry/lesson_groups_form.h"

#include <QGridLayout>
#include <QLabel>

#include "app/ui_texts.h"
#include "entry/tf_tanlov.h"
#include "i18n/lines.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {

// Lays out a label column and two group columns, each with a teacher box, a subject box and a
// rooms button. Subject items carry subject ids as their data and start with nothing chosen.
// ticked_ keeps one flag per room slot for each group. Group 2's subject and rooms start disabled.
LessonGroupsForm::LessonGroupsForm(const Project& project, const UiTexts& texts,
                                   const IconSet& icons, QWidget* parent)
    : QWidget(parent), project_(project), texts_(texts), icons_(icons) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  const int headers[2] = {lines::kLessonGroupOne, lines::kLessonGroupTwo};
  const int labels[3] = {lines::kLessonTeacherLabel, lines::kLessonSubjectLabel,
                         lines::kLessonRoomsLabel};
  // The labels fill rows 1..3 of column 0, and row 0 holds the group headers.
  for (int row = 0; row < 3; ++row)
    grid->addWidget(new QLabel(texts.text(labels[row]), this), row + 1, 0);
  const int rooms = project.count(Table::Rooms);
  for (int g = 0; g < 2; ++g) {
    auto* header = new QLabel(texts.text(headers[g]), this);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    header->setAlignment(Qt::AlignCenter);
    grid->addWidget(header, 0, g + 1);
    const QString suffix = QString::number(g + 1);
    teachers_[g] = new TeacherCombo(project, this);
    teachers_[g]->setObjectName(QStringLiteral("teacher") + suffix);
    teachers_[g]->fill();
    subjects_[g] = new QComboBox(this);
    subjects_[g]->setObjectName(QStringLiteral("subject") + suffix);
    subjects_[g]->setMaxVisibleItems(20);
    for (int slot = 1; slot <= project.count(Table::Subjects); ++slot)
      subjects_[g]->addItem(QString::fromStdString(loadText(project.image().subjects[slot].name)),
                            static_cast<int>(project.image().subjects[slot].id));
    // No subject is chosen at first, so subjectId gives 0 until load() runs or the user picks one.
    subjects_[g]->setCurrentIndex(-1);
    roomButtons_[g] = new QPushButton(this);
    roomButtons_[g]->setObjectName(QStringLiteral("rooms") + suffix);
    roomButtons_[g]->setMinimumWidth(220);
    roomButtons_[g]->setMaximumWidth(260);
    // ticked_[g][i] stands for room slot i+1, and its size is fixed here to the room count at
    // construction.
    ticked_[g].assign(static_cast<std::size_t>(rooms), 0);
    grid->addWidget(teachers_[g], 1, g + 1);
    grid->addWidget(subjects_[g], 2, g + 1);
    grid->addWidget(roomButtons_[g], 3, g + 1);
    // A teacher change in either group goes to teacherChosen, which couples or opens group 2.
    connect(teachers_[g], &QComboBox::currentIndexChanged, this, [this, g] { teacherChosen(g); });
    connect(roomButtons_[g], &QPushButton::clicked, this, [this, g] { chooseRooms(g); });
  }
  // Only group 1's subject is connected: group 2's subject follows it while group 2 is disabled.
  connect(subjects_[0], &QComboBox::currentIndexChanged, this, &LessonGroupsForm::subjectOneChosen);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  // The form starts as one group; load() enables group 2 when the lesson is split.
  showGroupTwo(false);
  showRoomCaption(0);
  showRoomCaption(1);
}

// Returns 0 when nothing is chosen (index -1), and otherwise the id stored as the item's data.
int LessonGroupsForm::subjectId(const QComboBox* box) {
  return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

void LessonGroupsForm::chooseSubject(QComboBox* box, int id) {
  // An id of 0, or one not in the list (findData gives -1), clears the box.
  box->setCurrentIndex(id == 0 ? -1 : box->findData(id));
}

void LessonGroupsForm::load(const TDars& lesson) {
  // While loading_ is set, teacherChosen and subjectOneChosen do nothing, so the lesson's own
  // values go in unchanged.
  loading_ = true;
  teachers_[0]->chooseTeacher(lesson.teacher1);
  teachers_[1]->chooseTeacher(lesson.teacher2);
  chooseSubject(subjects_[0], lesson.subject1);
  chooseSubject(subjects_[1], lesson.subject2);
  const TLoyiha& image = project_.image();
  const std::uint16_t* lists[2] = {lesson.rooms1, lesson.rooms2};
  // Counts above kMaxRooms are cut, and room ids whose slot is not in 1..roomCount are dropped.
  const int counts[2] = {std::min<int>(lesson.roomCount1, kMaxRooms),
                         std::min<int>(lesson.roomCount2, kMaxRooms)};
  for (int g = 0; g < 2; ++g) {
    std::fill(ticked_[g].begin(), ticked_[g].end(), 0);
    for (int i = 0; i < counts[g]; ++i)
      if (const int slot = project_.ids().roomSlot(lists[g][i]);
          slot >= 1 && slot <= image.roomCount)
        ticked_[g][static_cast<std::size_t>(slot - 1)] = 1;
    showRoomCaption(g);
  }
  // split() is read only after both teachers and subjects are loaded.
  showGroupTwo(split());
  loading_ = false;
}

std::vector<int> LessonGroupsForm::roomIds(int group) const {
  std::vector<int> ids;
  const TLoyiha& image = project_.image();
  for (std::size_t i = 0; i < ticked_[group].size(); ++i)
    if (ticked_[group][i] != 0) ids.push_back(image.rooms[i + 1].id);
  return ids;
}

// The new ticks replace the old set; ids with no slot, or a slot outside the flags, are ignored.
void LessonGroupsForm::setRooms(int group, const std::vector<int>& roomIds) {
  std::fill(ticked_[group].begin(), ticked_[group].end(), 0);
  for (const int id : roomIds)
    if (const int slot = project_.ids().roomSlot(id);
        slot >= 1 && slot <= static_cast<int>(ticked_[group].size()))
      ticked_[group][static_cast<std::size_t>(slot - 1)] = 1;
  showRoomCaption(group);
  // While the lesson has one group, both groups sit in the rooms of the first.
  if (group == 0 && !split()) {
    ticked_[1] = ticked_[0];
    showRoomCaption(1);
  }
}

void LessonGroupsForm::store(TDars& lesson) const {
  // For one group, group 2 gets group 1's subject and rooms. The teachers are stored from both
  // boxes as they stand.
  const bool two = split();
  lesson.teacher1 = static_cast<std::uint16_t>(teachers_[0]->teacherId());
  lesson.teacher2 = static_cast<std::uint16_t>(teachers_[1]->teacherId());
  lesson.subject1 = static_cast<std::uint16_t>(subjectId(subjects_[0]));
  lesson.subject2 = static_cast<std::uint16_t>(two ? subjectId(subjects_[1]) : lesson.subject1);
  lesson.twoGroups = two ? 1 : 0;
  std::uint16_t* lists[2] = {lesson.rooms1, lesson.rooms2};
  std::uint8_t* counts[2] = {&lesson.roomCount1, &lesson.roomCount2};
  for (int g = 0; g < 2; ++g) {
    const std::vector<int> ids = roomIds(two ? g : 0);
    std::fill(lists[g], lists[g] + kMaxRooms, 0);
    // Keeps at most kMaxRooms rooms in table order: with more ticked, only the first kMaxRooms are
    // stored and the count is kMaxRooms. The array is zeroed first so no old id remains past the
    // count.
    const int kept = std::min<int>(static_cast<int>(ids.size()), kMaxRooms);
    for (int i = 0; i < kept; ++i) lists[g][i] = static_cast<std::uint16_t>(ids[i]);
    *counts[g] = static_cast<std::uint8_t>(kept);
  }
}

// Returns the first room of group 1 that group 2 also keeps, as a refusal pointing at group 2's
// rooms button.
std::optional<LessonRefusal> LessonGroupsForm::roomInBothGroups() const {
  if (!split()) return std::nullopt;
  // Only the rooms a group keeps count: the first ten of each in table order.
  std::vector<int> first = roomIds(0);
  std::vector<int> second = roomIds(1);
  first.resize(std::min<std::size_t>(first.size(), kMaxRooms));
  second.resize(std::min<std::size_t>(second.size(), kMaxRooms));
  for (const int id : first)
    if (std::find(second.begin(), second.end(), id) != second.end())
      return LessonRefusal{roomButtons_[1], lines::kSameRoomInBothGroups};
  return std::nullopt;
}

std::optional<LessonRefusal> LessonGroupsForm::groupOneMissing() const {
  // Group 1 needs a teacher, then a subject. The refusal carries the widget concerned and the
  // message line.
  if (teachers_[0]->teacherId() == 0) return LessonRefusal{teachers_[0], lines::kLessonNoTeacher};
  if (subjectId(subjects_[0]) == 0) return LessonRefusal{subjects_[0], lines::kLessonNoSubject};
  return std::nullopt;
}

std::optional<LessonRefusal> LessonGroupsForm::groupTwoMissing() const {
  // Group 2 is checked only when the lesson is split, in the same order as group 1.
  if (!split()) return std::nullopt;
  if (teachers_[1]->teacherId() == 0) return LessonRefusal{teachers_[1], lines::kLessonNoTeacher};
  if (subjectId(subjects_[1]) == 0) return LessonRefusal{subjects_[1], lines::kLessonNoSubject};
  return std::nullopt;
}

void LessonGroupsForm::teacherChosen(int group) {
  if (loading_) return;
  // While group 2's subject is disabled the form is one group, so group 2's teacher copies group
  // 1's. Setting loading_ keeps the copy from coming back here as a group 2 change.
  if (group == 0 && !subjects_[1]->isEnabled()) {
    // One group: the second teacher is the first.
    loading_ = true;
    teachers_[1]->setCurrentIndex(teachers_[0]->currentIndex());
    loading_ = false;
    return;
  }
  // The teachers decide the groups: equal ones make one group with group 1's subject and rooms.
  if (split()) {
    showGroupTwo(true);
    return;
  }
  // Otherwise group 2 takes group 1's subject and rooms under loading_, and is then disabled.
  loading_ = true;
  subjects_[1]->setCurrentIndex(subjects_[0]->currentIndex());
  ticked_[1] = ticked_[0];
  showRoomCaption(1);
  loading_ = false;
  showGroupTwo(false);
}

void LessonGroupsForm::subjectOneChosen() {
  // Ignored while loading, or while group 2 is enabled and keeps its own subject.
  if (loading_ || subjects_[1]->isEnabled()) return;
  subjects_[1]->setCurrentIndex(subjects_[0]->currentIndex());
}

void LessonGroupsForm::showGroupTwo(bool enabled) {
  subjects_[1]->setEnabled(enabled);
  roomButtons_[1]->setEnabled(enabled);
}

void LessonGroupsForm::chooseRooms(int group) {
  // List item i is matched to room slot i+1 when the dialog opens with the group's current ticks.
  SelectionList list = selectionOf(project_, texts_, Table::Rooms);
  for (int i = 0; i < list.count() && i < static_cast<int>(ticked_[group].size()); ++i)
    list.setTicked(i, ticked_[group][static_cast<std::size_t>(i)] != 0);
  // Cancel leaves the ticks as they were.
  if (!TFtanlov::choose(texts_, icons_, list, window())) return;
  // setRooms also copies group 1's rooms to group 2 while the lesson is one group.
  setRooms(group, list.tickedIds());
}

void LessonGroupsForm::showRoomCaption(int group) {
  QStringList names;
  const TLoyiha& image = project_.image();
  for (std::size_t i = 0; i < ticked_[group].size(); ++i)
    if (ticked_[group][i] != 0)
      names << QString::fromStdString(loadText(image.rooms[i + 1].shortName));
  // Short names in table order. The tooltip shows the full list, and the button text is elided to
  // the button's maximum width less 16 px.
  const QString caption = names.join(QStringLiteral(", "));
  QPushButton* button = roomButtons_[group];
  button->setToolTip(caption);
  button->setText(
      button->fontMetrics().elidedText(caption, Qt::ElideRight, button->maximumWidth() - 16));
}

}  // namespace jadvalon
