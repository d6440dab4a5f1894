// The update check's conversation with the user.
#include "app/update_check.h"

#include <QProcess>
#include <QTemporaryFile>
#include <memory>

#include "app/app_context.h"
#include "app/tf_maylimi.h"
#include "app/tf_xabar.h"
#include "app/update_progress_window.h"
#include "i18n/lines.h"
#include "i18n/qt/path_text.h"
#include "storage/utf8_path.h"
#include "storage/write_error_text.h"
#include "update/update_client.h"
#include "update/update_installer.h"
#include "update/update_rules.h"

namespace jadvalon {

using update::FetchOutcome;
using update::FetchResult;

UpdateCheck::UpdateCheck(const UiTexts& texts, update::UpdateServer server,
                         std::filesystem::path programFile, Hooks hooks, QWidget* window)
    : texts_(texts),
      server_(std::move(server)),
      programFile_(std::move(programFile)),
      hooks_(std::move(hooks)),
      window_(window),
      runningVersion_(AppContext::version()) {}

void UpdateCheck::say(const QString& text, Severity severity) const {
  TFxabar::showMessage(window_, texts_, text, severity);
}

UpdateCheck::Outcome UpdateCheck::run() {
  update::UpdateClient client;
  client.setTimeoutMs(timeoutMs_);
  // A test server on this computer needs no network.
  if (!server_.loopback && update::UpdateClient::knownOffline()) {
    say(texts_.text(lines::kUpdateNotConnected), Severity::Warning);
    return Outcome::Offline;
  }
  const FetchResult answer = client.get(server_.versionUrl);
  if (answer.outcome == FetchOutcome::NoNetwork) {
    say(texts_.text(lines::kUpdateNotConnected), Severity::Warning);
    return Outcome::Offline;
  }
  if (answer.outcome != FetchOutcome::Done) {
    say(texts_.text(lines::kUpdateServerUnreachable) + QStringLiteral(": ") + answer.reason,
        Severity::Warning);
    return Outcome::Unreachable;
  }
  const update::VersionAnswer version =
      update::readVersionAnswer(answer.body.toStdString(), runningVersion_.toStdString());
  if (version.verdict == update::VersionVerdict::Same) return Outcome::SameVersion;
  // An error page or an empty answer is no version the program could be replaced with.
  if (version.verdict == update::VersionVerdict::NotAVersion) {
    say(texts_.text(lines::kUpdateNotAVersion), Severity::Warning);
    return Outcome::NotAVersion;
  }
  if (!TFmaylimi::ask(
          window_, texts_,
          texts_.text(lines::kUpdateOffer).arg(QString::fromStdString(version.version))))
    return Outcome::Declined;

  const update::ReplacementFiles files = update::replacementFilesFor(programFile_);
  // Beside the program, so that putting it in place is a rename on the same disk.
  auto download = std::make_unique<QTemporaryFile>(
      QString::fromStdString(files.folder) + QStringLiteral("/") +
      QString::fromStdString(files.downloadFile) + QStringLiteral("-XXXXXX.part"));
  if (!download->open()) {
    say(texts_.text(lines::kUpdateNotWritten) + QStringLiteral(": ") + download->errorString() +
            QLatin1Char('\n') + QString::fromStdString(files.folder),
        Severity::Error);
    return Outcome::NotWritten;
  }
  UpdateProgressWindow progress(texts_, window_);
  QObject::connect(&client, &update::UpdateClient::progress, &progress,
                   &UpdateProgressWindow::follow);
  QObject::connect(&progress, &UpdateProgressWindow::cancelled, &client,
                   &update::UpdateClient::cancel);
  const FetchResult fetched = client.get(server_.downloadUrl, download.get());
  progress.close();
  if (fetched.outcome == FetchOutcome::Cancelled) return Outcome::Cancelled;
  if (fetched.outcome == FetchOutcome::NoNetwork) {
    say(texts_.text(lines::kUpdateNotConnected), Severity::Warning);
    return Outcome::Offline;
  }
  const bool flushed = download->flush();
  if (fetched.outcome != FetchOutcome::Done ||
      !update::isCompleteDownload(fetched.received, fetched.announcedSize) || !flushed ||
      download->size() != fetched.received) {
    QString text = texts_.text(lines::kUpdateIncomplete);
    if (fetched.outcome != FetchOutcome::Done) text += QStringLiteral(": ") + fetched.reason;
    say(text, Severity::Warning);
    return Outcome::Incomplete;
  }
  // Nothing is put in place while the project holds work that the user has not settled.
  if (hooks_.settleUnsavedChanges && !hooks_.settleUnsavedChanges()) return Outcome::KeptUnsaved;
  // A temporary file is held open until the object is gone (on Windows even after close()), and
  // an open file cannot be renamed there: it is let go before it is put in place, and removed
  // here if that fails.
  const std::filesystem::path downloaded = pathFromQString(download->fileName());
  download->setAutoRemove(false);
  download.reset();
  const update::InstallResult installed =
      update::placeDownload(downloaded, files, update::nativeScriptKind());
  if (!installed.written.ok()) {
    std::error_code ignored;
    std::filesystem::remove(downloaded, ignored);
    say(texts_.text(lines::kUpdateNotWritten) + QStringLiteral(": ") +
            QString::fromStdString(writeErrorReason(texts_.table(), installed.written)),
        Severity::Error);
    return Outcome::NotWritten;
  }
  if (hooks_.restart) hooks_.restart(installed.script);
  return Outcome::Restarting;
}

bool UpdateCheck::startScript(const std::filesystem::path& script) {
  QProcess process;
#ifdef _WIN32
  process.setProgram(QStringLiteral("cmd.exe"));
  process.setArguments({QStringLiteral("/c"), QString::fromStdWString(script.wstring())});
  process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
    arguments->flags |= 0x08000000;  // CREATE_NO_WINDOW: the script runs hidden
  });
#else
  process.setProgram(QStringLiteral("/bin/sh"));
  process.setArguments({QString::fromStdString(utf8FromPath(script))});
#endif
  process.setWorkingDirectory(QString::fromStdString(utf8FromPath(script.parent_path())));
  return process.startDetached();
}

}  // namespace jadvalon
