// The file commands. Reading and writing is the storage's; this file decides what to ask, in
// which order, and what the window shows afterwards.
#include "app/file_commands.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <ctime>

#include "app/app_context.h"
#include "app/tf_maylimi.h"
#include "app/tf_misollar.h"
#include "app/tf_shart_saqlash.h"
#include "app/tf_xabar.h"
#include "i18n/lines.h"
#include "i18n/qt/path_text.h"
#include "storage/write_error_text.h"

namespace jadvalon {
namespace {

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

std::filesystem::path toPath(const QString& path) { return pathFromQString(path); }

// This is false for an empty path and for a folder: only a file counts as something to open.
bool isFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }
// Unlike isFile, a folder counts too, so saveAs asks before using any name that is already taken.
bool existsAtAll(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

}  // namespace

// Only the intervals are set here; neither timer is started in this constructor. The subscription
// drops the recovery copy each time the project turns unmodified.
FileCommands::FileCommands(AppContext& app, QWidget* window)
    : QObject(window), app_(app), window_(window) {
  reminder_.setInterval(1000);
  connect(&reminder_, &QTimer::timeout, this, &FileCommands::reminderTick);
  recoveryTimer_.setInterval(kRecoveryMinutes * 60 * 1000);
  connect(&recoveryTimer_, &QTimer::timeout, this, &FileCommands::keepRecoveryCopy);
  // Saved, or a project read afresh: there is no unsaved work to keep a copy of.
  subscription_ = app_.project.subscribe([this](const ChangeEvent& event) {
    const auto* modified = std::get_if<change::ModifiedChanged>(&event);
    if (modified != nullptr && !modified->modified) app_.recovery.discard();
  });
}

namespace {

// "16.12.2026 10:32", as a person reads a moment.
QString momentText(std::time_t time) {
  return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(time))
      .toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

}  // namespace

// This runs on the recovery timer. With no project or no unsaved work, any old copy is dropped. A
// successful write clears the failure flag, so a later failure is told again.
void FileCommands::keepRecoveryCopy() {
  if (!projectOpen() || !app_.project.isModified()) {
    app_.recovery.discard();
    return;
  }
  const WriteResult written = app_.recovery.write(app_.project, std::time(nullptr));
  if (written.ok()) {
    recoveryFailureSaid_ = false;
    return;
  }
  // Said once, not every few minutes while the disk stays full.
  if (recoveryFailureSaid_) return;
  recoveryFailureSaid_ = true;
  // The message holds the failure line and the storage's reason, then the copy's file on a new
  // line.
  tell(app_.texts.text(lines::kRecoveryNotWritten) + QStringLiteral(": ") +
           QString::fromStdString(writeErrorReason(app_.table, written)) + QLatin1Char('\n') +
           qStringFromPath(app_.recovery.imageFile()),
       Severity::Warning);
}

// The copies earlier runs left behind are offered one by one. A declined copy is removed for good,
// and a failed restore moves on to the next. The first restore that works ends the search with
// true.
bool FileCommands::offerRecovery() {
  for (const RecoveryCopy::Found& found : RecoveryCopy::leftBehind(app_.folder)) {
    const QString question = app_.texts.text(lines::kRecoveryFound) + QLatin1Char('\n') +
                             quoted(QString::fromStdString(found.displayName)) +
                             QStringLiteral(", ") + momentText(found.written) + QLatin1Char('\n') +
                             app_.texts.text(lines::kRecoveryRestoreQuestion);
    if (!TFmaylimi::ask(window_, app_.texts, question)) {
      RecoveryCopy::remove(found);
      continue;
    }
    if (!app_.storage.restoreRecovery(found)) continue;  // the storage has said why
    // A restored project that was never saved to a file has no path, so there is no file to lock.
    if (!app_.project.path().empty()) holdProjectFile();
    emit projectShown(kSchoolTab);
    return true;
  }
  return false;
}

// This is for a clean end of the program: neither the recovery copy nor the lock outlives this
// run.
void FileCommands::endCleanly() {
  app_.recovery.discard();
  app_.lock.release();
}

// When there is no other owner, nothing is asked. Otherwise the owner is shown as user and
// computer: user "teacher" on computer "room5" gives "teacher (room5)", and a computer alone gives
// "(room5)".
bool FileCommands::mayOpenHeldProject(const QString& path) {
  const auto owner = ProjectLock::otherOwner(toPath(path));
  if (!owner) return true;
  QString who = QString::fromStdString(owner->identity.user);
  if (!owner->identity.computer.empty())
    who += (who.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1Char('(') +
           QString::fromStdString(owner->identity.computer) + QLatin1Char(')');
  const QString question = app_.texts.text(lines::kProjectOpenElsewhere) + QLatin1Char('\n') + who +
                           QStringLiteral(", ") + momentText(owner->since) + QLatin1Char('\n') +
                           app_.texts.text(lines::kOpenAnywayQuestion);
  return TFmaylimi::ask(window_, app_.texts, question);
}

void FileCommands::holdProjectFile() {
  app_.lock.hold(pathFromUtf8(app_.project.path()), std::time(nullptr));
}

QString FileCommands::extension() const { return app_.texts.text(lines::kProjectFileExtension); }

// The first folder that applies is used: the open project's own folder, then the last project's
// folder if it still exists, then the home folder.
QString FileCommands::suggestedFolder() const {
  const QString path = QString::fromStdString(app_.project.path());
  if (!path.isEmpty()) return QFileInfo(path).absolutePath();
  if (const auto last = app_.folder.lastProject()) {
    const QFileInfo info(QString::fromStdString(*last));
    if (info.absoluteDir().exists()) return info.absolutePath();
  }
  return QDir::homePath();
}

void FileCommands::tell(const QString& text, Severity severity) {
  TFxabar::showMessage(window_, app_.texts, text, severity);
}

QString FileCommands::unsavedChangesQuestion() const {
  return quoted(QString::fromStdString(app_.project.displayName())) + QLatin1Char(' ') +
         app_.texts.text(lines::kUnsavedChangesQuestion);
}

// True means the caller may go on. A project that is unmodified, or no project at all, needs no
// question.
bool FileCommands::settleUnsavedChanges() {
  if (!app_.project.isModified() || app_.project.displayName().empty()) return true;
  switch (TFshart_saqlash::ask(window_, app_.texts, unsavedChangesQuestion())) {
    case TFshart_saqlash::Answer::Yes:
      // Going on after a save that did not happen (cancelled, or the disk refused it) would
      // throw away exactly what the user asked to keep.
      return save();
    case TFshart_saqlash::Answer::No:
      return true;
    case TFshart_saqlash::Answer::Cancel:
      return false;
  }
  return false;
}

void FileCommands::newProject() {
  if (!settleUnsavedChanges()) return;
  if (!app_.storage.newFromTemplate()) return;  // the storage has said why
  // A new project has no file yet, so the previous file's lock is let go.
  app_.lock.release();
  emit projectShown(kSchoolTab);
}

// The call is queued, so the dialogs open after the current event has finished; several requests
// made before then run in one call.
void FileCommands::scheduleRequests() {
  QMetaObject::invokeMethod(this, &FileCommands::serveRequests, Qt::QueuedConnection);
}

// Each flag is cleared before its action, so a request made during that action queues a new round
// instead of being lost. The order is save, then save as, then open.
void FileCommands::serveRequests() {
  if (saveRequested_) {
    saveRequested_ = false;
    save();
  }
  if (saveAsRequested_) {
    saveAsRequested_ = false;
    saveAs();
  }
  if (openRequested_) {
    openRequested_ = false;
    runOpenDialog();
  }
}

void FileCommands::requestOpen(bool askFirst) {
  // askFirst is false for a caller that has already settled the unsaved changes.
  if (askFirst && !settleUnsavedChanges()) return;
  openRequested_ = true;
  scheduleRequests();
}

void FileCommands::requestSave() {
  saveRequested_ = true;
  scheduleRequests();
}

void FileCommands::requestSaveAs() {
  saveAsRequested_ = true;
  scheduleRequests();
}

bool FileCommands::projectOpen() const {
  // Every way of opening a project (new, open, example, the recent list) names it.
  return !app_.project.displayName().empty();
}

bool FileCommands::save() {
  if (!projectOpen()) return false;
  const std::string path = app_.project.path();
  if (path.empty()) return saveAs();
  if (!app_.storage.save(pathFromUtf8(path))) return false;
  holdProjectFile();
  return true;
}

// With the extension ".jdn" and the name "maktab": if neither "maktab.jdn" nor "maktab" exists,
// the target is "maktab.jdn" and nothing is asked. If "maktab.jdn" exists, that file is offered
// for overwriting; otherwise an existing "maktab" is.
bool FileCommands::saveAs() {
  if (!projectOpen()) return false;
  const QString name = app_.files->fileToSave(window_, suggestedFolder());
  if (name.isEmpty()) return false;
  // A name typed with the extension already is taken as it stands: "maktab.jdn" must not become
  // "maktab.jdn.jdn".
  const QString withExtension =
      name.endsWith(extension(), Qt::CaseInsensitive) ? name : name + extension();
  QString target;
  if (!existsAtAll(withExtension) && !existsAtAll(name)) {
    target = withExtension;
  } else {
    target = existsAtAll(withExtension) ? withExtension : name;
    const QString question =
        quoted(QFileInfo(target).fileName()) + app_.texts.text(lines::kOverwriteQuestion);
    // Declining ends the whole command with false, which also stops a caller such as
    // settleUnsavedChanges.
    if (!TFmaylimi::ask(window_, app_.texts, question)) return false;
  }
  // Under a new name the storage ends the undo history: its snapshots belong to the old file.
  if (!app_.storage.save(toPath(target), SaveKind::NewName)) return false;
  holdProjectFile();
  return true;
}

void FileCommands::runOpenDialog() {
  const QString chosen = app_.files->fileToOpen(window_, suggestedFolder());
  if (chosen.isEmpty()) return;
  openChosen(chosen);
}

// The name with the extension added is tried first, then the name as given: "maktab" opens
// "maktab.jdn" when that file exists, and otherwise "maktab" itself.
bool FileCommands::openChosen(const QString& chosen) {
  const QString withExtension = chosen + extension();
  QString path;
  if (isFile(withExtension)) {
    path = withExtension;
  } else if (isFile(chosen)) {
    path = chosen;
  } else {
    tell(app_.texts.text(lines::kFileNotFoundHead) + QLatin1Char('\n') +
             quoted(QFileInfo(chosen).fileName()) + app_.texts.text(lines::kFileNotFoundTail),
         Severity::Warning);
    return false;
  }
  if (!mayOpenHeldProject(path)) return false;
  if (!app_.storage.open(toPath(path))) return false;  // the storage has said why
  holdProjectFile();
  emit projectShown(kSchoolTab);
  return true;
}

// The file is checked before anything is asked, so a vanished recent project costs no save
// question. It is opened with resetBranchNumbers passed as false.
void FileCommands::openLastProject(const QString& path) {
  if (!isFile(path)) {
    tell(app_.texts.text(lines::kFileNotFoundHead) + QLatin1Char('\n') +
             quoted(QFileInfo(path).fileName()) + app_.texts.text(lines::kFileNotFoundTail),
         Severity::Warning);
    return;
  }
  if (!settleUnsavedChanges()) return;
  if (!mayOpenHeldProject(path)) return;
  if (!app_.storage.open(toPath(path), /*resetBranchNumbers=*/false)) return;
  holdProjectFile();
  emit projectShown(kSchoolTab);
}

void FileCommands::showExamples() {
  if (!settleUnsavedChanges()) return;
  // Cancelling the example list leaves the current project as it is, even after its changes were
  // settled.
  TFmisollar dialog(window_, app_.texts, app_.storage.examples());
  if (dialog.exec() != QDialog::Accepted) return;
  openExample(dialog.chosen());
}

bool FileCommands::openExample(const QString& fileName) {
  if (!app_.storage.openExample(fileName.toStdString())) return false;
  // An example is not the user's file, so no lock is held and the previous one is let go.
  app_.lock.release();
  // An example is opened to see what the program makes of a school: its timetable.
  emit projectShown(kTimetableTab);
  return true;
}

// The project counts the seconds since the last reminder. On reaching kReminderSeconds with a
// project open, it asks once, then starts again from 0. reminderAsking_ stops a tick from asking
// again while the question's dialog is still open.
void FileCommands::reminderTick() {
  if (reminderAsking_) return;
  Project& project = app_.project;
  int seconds = project.saveReminderSeconds() + 1;
  // Another dialog is open (a file dialog, a question): the reminder waits until it is closed.
  if (seconds == kReminderSeconds && QApplication::activeModalWidget() != nullptr) return;
  if (seconds >= kReminderWrap) seconds = 0;
  project.setSaveReminderSeconds(seconds);
  if (seconds != kReminderSeconds || project.displayName().empty()) return;
  reminderAsking_ = true;
  const QString question = quoted(QString::fromStdString(project.displayName())) +
                           QLatin1Char(' ') + app_.texts.text(lines::kSaveReminderQuestion);
  if (TFmaylimi::ask(window_, app_.texts, question)) save();
  // Whatever the answer, the count starts again from 0.
  project.setSaveReminderSeconds(0);
  reminderAsking_ = false;
}

}  // namespace jadvalon
