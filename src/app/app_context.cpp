// The shared objects of the desktop program.
#include "app/app_context.h"

#include <QDesktopServices>

#include "app/version.h"
#include "storage/snapshot_files.h"

namespace jadvalon {

AppContext::AppContext(ProgramFolder programFolder)
    : folder(std::move(programFolder)),
      files(std::make_unique<DialogFileChooser>(texts)),
      openDocument([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  // The board's undo snapshots live as files in the temp folder, where the next start finds
  // and removes what this run leaves behind.
  project.setSnapshotStore(std::make_unique<SnapshotFiles>(folder.temp(), table));
  // A project read from now on carries the day names of the language in use.
  storage.useDayNamesOf(table);
}

QString AppContext::version() { return QString::fromLatin1(kProgramVersion); }

}  // namespace jadvalon
