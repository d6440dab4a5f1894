// The list shown after a search that left something unplaced, took placements off or (in a
// repair) moved lessons: the checks' findings, the placements taken off and why, and the moves,
// each a sentence in the interface language. Clicking one selects its teacher, class, room or
// lesson on the board.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <functional>
#include <vector>

#include "generator/pre_checks.h"
#include "generator/search_run.h"

namespace jadvalon {

class Project;
class UiTexts;

// What a line of the list names, by table slot.
struct FoundEntity {
  enum class Kind { Class, Teacher, Room, Lesson };
  Kind kind = Kind::Lesson;
  int slot = 0;
  bool operator==(const FoundEntity&) const = default;
};

// How the board selects what a line names.
using SelectEntity = std::function<void(const FoundEntity&)>;

class SearchDiagnosisDialog : public QDialog {
  Q_OBJECT

 public:
  // `result` may be null (the checks alone). The sentences are made here: the dialog keeps no
  // reference to the project, whose placements may change while it is open.
  SearchDiagnosisDialog(const UiTexts& texts, const Project& project,
                        const std::vector<Finding>& findings, const SearchResult* result,
                        SelectEntity select, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }
  // What line `row` names; slot 0 when it names nothing to select.
  FoundEntity entityOf(int row) const { return entities_[static_cast<std::size_t>(row)]; }

 private:
  void add(const std::string& text, FoundEntity entity);

  QListWidget* list_ = nullptr;
  std::vector<FoundEntity> entities_;
  SelectEntity select_;
};

}  // namespace jadvalon
