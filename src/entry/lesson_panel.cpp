// The lesson panel of the lists tab.
#include "entry/lesson_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/link_colour.h"
#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "model/project.h"
#include "model/text_codec.h"

namespace jadvalon {

Table tableOf(LessonFilterKind kind) {
  switch (kind) {
    case LessonFilterKind::Class:
      return Table::Classes;
    case LessonFilterKind::Teacher:
      return Table::Teachers;
    case LessonFilterKind::Subject:
      return Table::Subjects;
    case LessonFilterKind::Room:
      return Table::Rooms;
  }
  // Reached only for a value outside the four enum cases.
  return Table::Classes;
}

LessonPanel::LessonPanel(Project& project, const UiTexts& texts,
                         std::function<int(LessonFilterKind)> remembered, QWidget* parent)
    : QWidget(parent), project_(project), texts_(texts), remembered_(std::move(remembered)) {
  setObjectName(QStringLiteral("lessonPanel"));
  dtip = new QComboBox(this);
  dtip->setObjectName(QStringLiteral("dtip"));
  // One empty item per kind, in enum order, so currentIndex casts straight to LessonFilterKind;
  // retranslate fills the texts at the end of the constructor.
  for (int k = 0; k < kLessonFilterKindCount; ++k) dtip->addItem(QString());
  dtip->setCurrentIndex(0);
  de = new QComboBox(this);
  de->setObjectName(QStringLiteral("de"));
  de->setMinimumWidth(260);
  de->setMaxVisibleItems(25);
  previous_ = new QToolButton(this);
  previous_->setObjectName(QStringLiteral("dePrevious"));
  previous_->setArrowType(Qt::LeftArrow);
  next_ = new QToolButton(this);
  next_->setObjectName(QStringLiteral("deNext"));
  next_->setArrowType(Qt::RightArrow);
  Lyuklama = new QLabel(this);
  Lyuklama->setObjectName(QStringLiteral("Lyuklama"));
  QFont bold = Lyuklama->font();
  bold.setBold(true);
  Lyuklama->setFont(bold);
  sdars = new LessonListGrid(project, texts, this);
  // The layout is captured by value, so each link emits its own layout when clicked.
  for (const auto layout : {DistributionLayout::CurriculumPlan, DistributionLayout::TeacherLoads}) {
    auto* link = new QPushButton(this);
    link->setObjectName(layout == DistributionLayout::CurriculumPlan
                            ? QStringLiteral("lstaqsimot")
                            : QStringLiteral("lutaqsimot"));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setFocusPolicy(Qt::NoFocus);
    connect(link, &QPushButton::clicked, this,
            [this, layout] { emit distributionRequested(layout); });
    (layout == DistributionLayout::CurriculumPlan ? lstaqsimot : lutaqsimot) = link;
  }
  // The links are coloured once here and again whenever the palette changes.
  colourLinks();

  auto* head = new QHBoxLayout;
  head->addWidget(dtip);
  head->addWidget(previous_);
  head->addWidget(de, 1);
  head->addWidget(next_);
  head->addSpacing(12);
  head->addWidget(Lyuklama);
  head->addStretch(1);
  head->addWidget(lstaqsimot);
  head->addWidget(lutaqsimot);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(head);
  layout->addWidget(sdars, 1);

  connect(dtip, &QComboBox::currentIndexChanged, this, [this] {
    // While filling_ is set, changing the kind does not rebuild; showKind relies on this to
    // rebuild once itself.
    if (!filling_) rebuild();
  });
  // userChose also returns at once while rebuild refills the list.
  connect(de, &QComboBox::currentIndexChanged, this, &LessonPanel::userChose);
  connect(previous_, &QToolButton::clicked, this, [this] { step(-1); });
  connect(next_, &QToolButton::clicked, this, [this] { step(1); });
  retranslate();
}

int LessonPanel::entityId() const {
  const int slot = entitySlot();
  const Table table = tableOf(kind());
  // When de is empty its index is -1 and the slot 0, so the range check gives id 0.
  return slot >= 1 && slot <= project_.count(table) ? project_.idAt(table, slot) : 0;
}

void LessonPanel::userChose() {
  if (filling_) return;
  // The list remembers the entity first: the panel shows what the lists remember.
  emit entityChosen(kind(), entitySlot());
  rebuild();
}

void LessonPanel::step(int by) {
  const int index = de->currentIndex() + by;
  // Steps past either end are ignored; an accepted step changes the index, and that change runs
  // userChose.
  if (index < 0 || index >= de->count()) return;
  de->setCurrentIndex(index);
}

void LessonPanel::showKind(LessonFilterKind kind) {
  // filling_ keeps the kind box's own handler from rebuilding, so one rebuild follows even when
  // the index changed.
  filling_ = true;
  dtip->setCurrentIndex(static_cast<int>(kind));
  filling_ = false;
  rebuild();
}

void LessonPanel::rebuild() {
  const TLoyiha& image = project_.image();
  const Table table = tableOf(kind());
  int chosen = remembered_(kind());
  // Clearing and refilling de changes its index; filling_ keeps userChose from emitting
  // entityChosen and rebuilding in the middle of this rebuild.
  filling_ = true;
  de->clear();
  visitTable(image, table, [&](auto t) {
    // The lessons table has no names to list, so only the other tables add items.
    if constexpr (!std::is_same_v<typename decltype(t)::RecordType, const TDars>) {
      for (int s = 1; s <= static_cast<int>(t.count); ++s)
        de->addItem(QString::fromStdString(loadText(t.records[s].name)));
    }
  });
  // Clamping keeps the slot within the list. Remembered 7 with five entries gives 5, 0 with
  // entries gives 1, and an empty list gives 0, which sets index -1.
  chosen = std::clamp(chosen, de->count() > 0 ? 1 : 0, de->count());
  de->setCurrentIndex(chosen - 1);
  filling_ = false;
  // The arrows are disabled at either end of the list and both are off when it is empty.
  previous_->setEnabled(chosen > 1);
  next_->setEnabled(chosen < de->count());

  int load = 0;
  visitTable(image, table, [&](auto t) {
    // Records are indexed by slot, so the load is read only when an entity is chosen; otherwise it
    // stays 0.
    if (chosen >= 1) load = t.records[chosen].weeklyLoad;
  });
  Lyuklama->setText(texts_.text(lines::kTotalLabel) + QLatin1Char(' ') +
                    QString::fromStdString(project_.hours(load)) + QLatin1Char(' ') +
                    texts_.text(lines::kTotalHoursUnit));
  // Lists the lessons of the chosen entity's id, and the signal reports how many rows there are.
  sdars->showLessons(lessonsOf(image, kind(), entityId()));
  emit lessonsShown(static_cast<int>(sdars->lessonSlots().size()));
}

void LessonPanel::retranslate() {
  const int kinds[kLessonFilterKindCount] = {
      lines::kClassListHeaderName, lines::kTeacherListHeaderName, lines::kSubjectListHeaderName,
      lines::kRoomListHeaderName};
  // The kind titles follow the enum order that the items were added in.
  for (int k = 0; k < kLessonFilterKindCount; ++k) dtip->setItemText(k, texts_.text(kinds[k]));
  lstaqsimot->setText(texts_.text(lines::kCurriculumPlan));
  lutaqsimot->setText(texts_.text(lines::kTeacherLoadSheet));
  // Repaints the grid so its header titles pick up the new language.
  sdars->viewport()->update();
}

void LessonPanel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The style sheet holds a fixed colour, so a palette change must build the sheet again.
  if (event->type() == QEvent::PaletteChange) colourLinks();
}

void LessonPanel::colourLinks() {
  // Links read as links: the style's link colour, underlined while the mouse is over them. A
  // style sheet keeps the colour it was given, so a new palette gives it again.
  const QString sheet = QStringLiteral(
                            "QPushButton { color: %1; border: none; padding: 2px 6px; } "
                            "QPushButton:hover { text-decoration: underline; }")
                            .arg(linkColour(palette()).name());
  for (QPushButton* link : {lstaqsimot, lutaqsimot})
    if (link != nullptr) link->setStyleSheet(sheet);
}

}  // namespace jadvalon
