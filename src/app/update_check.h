// The Help menu's update check: asks the update server for its version, offers another one,
// downloads it under a progress window into a temporary file beside the program, and, once the
// download is complete and the project's unsaved changes are settled, leaves a script that puts
// the new program in place after this one has ended.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>

#include "app/ui_texts.h"
#include "model/prompter.h"
#include "update/update_server.h"

namespace jadvalon {

class UpdateCheck {
 public:
  struct Hooks {
    // Saves or discards the project's unsaved changes as the user says; false to stay.
    std::function<bool()> settleUnsavedChanges;
    // Starts the script and ends the program.
    std::function<void(const std::filesystem::path& script)> restart;
  };

  enum class Outcome {
    Offline,      // not connected: said
    Unreachable,  // refused, timed out, an error status: said
    SameVersion,  // silence
    NotAVersion,  // the answer was no version number: said
    Declined,     // the user said no to the offer
    Cancelled,    // the user cancelled the download
    Incomplete,   // the download was cut short: said, nothing replaced
    NotWritten,   // the new program or the script could not be written: said
    KeptUnsaved,  // the user chose to stay with the unsaved changes
    Restarting,   // the script is written and started
  };

  // `programFile` is the running program's file; the download and the script go beside it.
  UpdateCheck(const UiTexts& texts, update::UpdateServer server, std::filesystem::path programFile,
              Hooks hooks, QWidget* window);

  void setTimeoutMs(int milliseconds) { timeoutMs_ = milliseconds; }
  // The version the server's answer is compared with.
  void setRunningVersion(QString version) { runningVersion_ = std::move(version); }

  Outcome run();

  // Starts the replacement script detached from this program, without a window; false when it
  // could not be started.
  static bool startScript(const std::filesystem::path& script);

 private:
  void say(const QString& text, Severity severity) const;

  const UiTexts& texts_;
  update::UpdateServer server_;
  std::filesystem::path programFile_;
  Hooks hooks_;
  QWidget* window_;
  int timeoutMs_ = 20000;
  QString runningVersion_;
};

}  // namespace jadvalon
