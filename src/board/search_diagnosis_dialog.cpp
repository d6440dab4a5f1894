// Filling the diagnosis list and selecting on the board what a clicked line names.
#include "board/search_diagnosis_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui_texts.h"
#include "generator/search_texts.h"
#include "i18n/lines.h"
#include "model/project.h"

namespace jadvalon {

namespace {

// Teacher, class and lesson findings carry their slot directly; a Rooms finding breaks out of the
// switch and falls to the room case below.
FoundEntity findingEntity(const Finding& f) {
  switch (f.subject) {
    case FindingSubject::Teacher:
      return {FoundEntity::Kind::Teacher, f.slot};
    case FindingSubject::Class:
      return {FoundEntity::Kind::Class, f.slot};
    case FindingSubject::Lesson:
      return {FoundEntity::Kind::Lesson, f.slot};
    case FindingSubject::Rooms:
      break;
  }
  // Of a set of rooms the first one is shown; the sentence names them all.
  return {FoundEntity::Kind::Room, f.rooms.empty() ? 0 : f.rooms.front()};
}

}  // namespace

SearchDiagnosisDialog::SearchDiagnosisDialog(const UiTexts& texts, const Project& project,
                                             const std::vector<Finding>& findings,
                                             const SearchResult* result, SelectEntity select,
                                             QWidget* parent)
    : QDialog(parent), select_(std::move(select)) {
  setObjectName(QStringLiteral("SearchDiagnosisDialog"));
  // The repair title is chosen only when the result lists moves, so a result with only placements
  // taken off, or a null result (the checks alone), gets the complete title.
  const bool repair = result != nullptr && !result->moved.empty();
  setWindowTitle(texts.title(repair ? lines::kSearchRepairTitle : lines::kSearchCompleteTitle));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("findings"));
  list_->setWordWrap(true);
  list_->setMinimumSize(560, 240);

  const LanguageTable& table = texts.table();
  // Findings come first, then placements taken off, then moves. Each line goes through add, which
  // keeps list_ rows and entities_ in step, so row n of the list is entry n of entities_.
  for (const Finding& f : findings) add(findingText(table, project, f), findingEntity(f));
  if (result != nullptr) {
    auto lessonOf = [&](const TJoy& p) {
      return FoundEntity{FoundEntity::Kind::Lesson, project.ids().lessonSlot(p.lessonId)};
    };
    for (const DroppedPlacement& d : result->dropped)
      add(droppedText(table, project, d), lessonOf(d.placement));
    for (const MovedPlacement& m : result->moved)
      add(movedText(table, project, m), lessonOf(m.from));
  }
  // When nothing was added, a single line says so; its entity is default-built with slot 0, so
  // clicking it selects nothing.
  if (entities_.empty()) add(table.line(lines::kFindingsNone), {});

  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // Every item was added through add, so the clicked row always has an entity at the same index.
    const FoundEntity entity = entities_[static_cast<std::size_t>(list_->row(item))];
    // Slot 0 marks a line with nothing to select, such as a rooms finding with an empty room set;
    // an empty select function (the commands' default argument) is skipped too.
    if (entity.slot != 0 && select_) select_(entity);
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(buttons);
}

void SearchDiagnosisDialog::add(const std::string& text, FoundEntity entity) {
  list_->addItem(QString::fromStdString(text));
  entities_.push_back(entity);
}

}  // namespace jadvalon
