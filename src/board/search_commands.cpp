// The search commands: options dialog, search with its progress window, result applied, and
// the diagnosis list when there is something to tell.
#include "board/search_commands.h"

#include <QWidget>

#include "board/search_dialog.h"
#include "board/search_progress_window.h"
#include "board/search_session.h"
#include "generator/pre_checks.h"
#include "model/project.h"

namespace jadvalon {

namespace {

// The options chosen last, found again in the dialog until the program ends.
struct LastOptions {
  SearchOptions search;
  bool considerRooms = true;
};

LastOptions& lastOptions(SearchDialog::Mode mode) {
  static LastOptions complete;
  static LastOptions repair;
  return mode == SearchDialog::Mode::Repair ? repair : complete;
}

void showList(QWidget* parent, const UiTexts& texts, const Project& project,
              const std::vector<Finding>& findings, const SearchResult* result,
              const SelectEntity& select) {
  // Modeless, so that the board stays usable while the user goes through the list.
  auto* dialog = new SearchDiagnosisDialog(texts, project, findings, result, select, parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
}

bool runCommand(QWidget* parent, Project& project, const UiTexts& texts, SearchDialog::Mode mode,
                const SelectEntity& select) {
  SearchDialog dialog(texts, mode, parent);
  LastOptions& last = lastOptions(mode);
  dialog.setOptions(last.search, last.considerRooms);
  if (dialog.exec() != QDialog::Accepted) return false;
  last.search = dialog.options();
  last.considerRooms = dialog.considerRooms();

  SearchSession session(project);
  session.start(last.search, last.considerRooms);
  SearchProgressWindow progress(texts, session, parent);
  bool applied = false;
  QObject::connect(&session, &SearchSession::finished, &progress,
                   [&applied](bool done) { applied = done; });
  if (session.running()) progress.exec();
  const SearchResult* result = session.result();
  if (!applied || result == nullptr) return false;
  // Something stays unplaced: the checks say why, where they can. A repair also lists what it
  // took off and what it moved.
  std::vector<Finding> findings;
  if (result->end.unplacedHalfUnits > 0) findings = runPreChecks(*session.problem());
  const bool tell = result->end.unplacedHalfUnits > 0 || !result->dropped.empty() ||
                    (mode == SearchDialog::Mode::Repair && !result->moved.empty());
  if (tell) showList(parent, texts, project, findings, result, select);
  return true;
}

}  // namespace

bool completeAndImprove(QWidget* parent, Project& project, const UiTexts& texts,
                        const SelectEntity& select) {
  return runCommand(parent, project, texts, SearchDialog::Mode::Complete, select);
}

bool repairAfterChange(QWidget* parent, Project& project, const UiTexts& texts,
                       const SelectEntity& select) {
  return runCommand(parent, project, texts, SearchDialog::Mode::Repair, select);
}

void showDiagnosis(QWidget* parent, const Project& project, const UiTexts& texts,
                   const SelectEntity& select) {
  const SearchProblem problem(project.image(), project.ids(), SearchOptions{},
                              lastOptions(SearchDialog::Mode::Complete).considerRooms);
  showList(parent, texts, project, runPreChecks(problem), nullptr, select);
}

}  // namespace jadvalon
