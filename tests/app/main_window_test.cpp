// The main window as the document tells it what happened: the caption follows the project's
// name, the board's undo history lives only while the timetable tab is shown, and every message
// carries the icon of how much it matters.
#include <QtTest>
#include <fstream>

#include "i18n/lines.h"
#include "shell_fixture.h"
#include "storage/snapshot_files.h"

using namespace jadvalon;
using namespace jadvalon::testing;

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

std::filesystem::path snapshotFile(const ProgramHome& home, int number) {
  return home.root() / "temp" / SnapshotFiles::fileName(number);
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Nothing here runs the event loop between a change and its check: the caption must follow
  // the document's own events, whoever made the change.
  void captionFollowsTheProjectsName() {
    Shell shell;
    FileCommands& commands = shell.window->fileCommands();
    const QString title = q(shell.line(lines::kMainWindowTitle));
    const QString untitled =
        q(shell.line(lines::kUntitledProjectName) + shell.line(lines::kProjectFileExtension));
    QCOMPARE(shell.window->windowTitle(), title);

    commands.newProject();
    QCOMPARE(shell.window->windowTitle(), untitled + " - " + title);
    shell.files->saveAnswer = shell.home.path("birinchi");
    QVERIFY(commands.saveAs());
    QCOMPARE(shell.window->windowTitle(), "birinchi.jdn - " + title);
    commands.newProject();
    QCOMPARE(shell.window->windowTitle(), untitled + " - " + title);
    QVERIFY(commands.openChosen(shell.home.path("birinchi")));
    QCOMPARE(shell.window->windowTitle(), "birinchi.jdn - " + title);
    QVERIFY(commands.openExample(QString::fromLatin1(ProgramHome::kExampleName)));
    QCOMPARE(shell.window->windowTitle(), q(ProgramHome::kExampleName) + " - " + title);
    // A save that bypasses the file commands renames the window all the same.
    QVERIFY(shell.app->storage.save(shell.home.root() / "ikkinchi.jdn", SaveKind::NewName));
    QCOMPARE(shell.window->windowTitle(), "ikkinchi.jdn - " + title);

    // Unsaved changes are marked, and the mark goes with the save.
    shell.touch();
    QCOMPARE(shell.window->windowTitle(), "*ikkinchi.jdn - " + title);
    QVERIFY(commands.save());
    QCOMPARE(shell.window->windowTitle(), "ikkinchi.jdn - " + title);

    // The new language brings its own day names into the project: a change to save.
    shell.window->switchLanguage(3);
    const QString russianTitle = q(shell.line(lines::kMainWindowTitle));
    QVERIFY(russianTitle != title);
    QCOMPARE(shell.window->windowTitle(), "*ikkinchi.jdn - " + russianTitle);
  }

  void coreMessagesShowTheIconOfTheirSeverity_data() {
    QTest::addColumn<int>("severity");
    QTest::addColumn<int>("picture");
    QTest::newRow("information") << static_cast<int>(Severity::Information)
                                 << static_cast<int>(QStyle::SP_MessageBoxInformation);
    QTest::newRow("warning") << static_cast<int>(Severity::Warning)
                             << static_cast<int>(QStyle::SP_MessageBoxWarning);
    QTest::newRow("error") << static_cast<int>(Severity::Error)
                           << static_cast<int>(QStyle::SP_MessageBoxCritical);
  }
  void coreMessagesShowTheIconOfTheirSeverity() {
    QFETCH(int, severity);
    QFETCH(int, picture);
    Shell shell;
    shell.dialogs.clickNext("Btok");
    Prompter& prompter = shell.app->project.prompter();
    prompter.message("Diqqat: jadval", static_cast<Severity>(severity));
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    QCOMPARE(shell.dialogs.seen[0].objectName, QStringLiteral("TFxabar"));
    QCOMPARE(shell.dialogs.seen[0].text, QStringLiteral("Diqqat: jadval"));
    QCOMPARE(static_cast<int>(shell.dialogs.seen[0].picture), picture);
  }

  void archiveThatCannotBeWrittenIsAWarningAndTheSaveStands() {
    Shell shell;
    shell.window->fileCommands().newProject();
    std::filesystem::remove_all(shell.home.root() / "arxiv");
    writeBytes(shell.home.root() / "arxiv", "a file where the folder should be");
    shell.touch();
    shell.files->saveAnswer = shell.home.path("maktab");
    shell.dialogs.clickNext("Btok");
    QVERIFY(shell.window->fileCommands().saveAs());
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    QCOMPARE(shell.dialogs.seen[0].picture, QStyle::SP_MessageBoxWarning);
    QVERIFY(!shell.app->project.isModified());
    QVERIFY(std::filesystem::is_regular_file(shell.home.root() / "maktab.jdn"));
  }

  void dataFolderThatCannotBeMadeIsAnError() {
    ProgramHome home;
    std::filesystem::remove_all(home.root() / "arxiv");
    writeBytes(home.root() / "arxiv", "a file where the folder should be");
    DialogDriver dialogs;
    dialogs.clickNext("Btok");
    AppContext app{ProgramFolder(home.root())};
    TFbosh window(app);
    window.show();
    QCOMPARE(static_cast<int>(dialogs.seen.size()), 1);
    QCOMPARE(dialogs.seen[0].objectName, QStringLiteral("TFxabar"));
    QVERIFY(dialogs.seen[0].text.endsWith(QStringLiteral("arxiv")));
    QCOMPARE(dialogs.seen[0].picture, QStyle::SP_MessageBoxCritical);
  }

  void theBoardKeepsAnUndoHistoryOnlyWhileItIsShown() {
    Shell shell;
    const Project& project = shell.app->project;
    QTabWidget& tabs = shell.window->mainTabs();
    QVERIFY(
        shell.window->fileCommands().openExample(QString::fromLatin1(ProgramHome::kExampleName)));
    QCOMPARE(project.image().placementCount, ProgramHome::kExamplePlacements);
    tabs.setCurrentIndex(TFbosh::kSchoolTab);
    QCOMPARE(project.undoHistory().counter(), 0);
    tabs.setCurrentIndex(TFbosh::kListsTab);
    QCOMPARE(project.undoHistory().counter(), 0);

    tabs.setCurrentIndex(TFbosh::kTimetableTab);
    QCOMPARE(project.undoHistory().counter(), 1);
    QCOMPARE(project.undoHistory().position(), 1);
    QVERIFY(!project.canUndo());
    QVERIFY(!project.canRedo());
    // The snapshot is a file of the program's temp folder: 10 bytes a placement.
    QCOMPARE(std::filesystem::file_size(snapshotFile(shell.home, 1)),
             std::uintmax_t{10} * ProgramHome::kExamplePlacements);

    tabs.setCurrentIndex(TFbosh::kJournalTab);
    QCOMPARE(project.undoHistory().counter(), 0);
    QVERIFY(!std::filesystem::exists(snapshotFile(shell.home, 1)));
  }

  void aTimetableWithoutPlacementsHasNothingToUndo() {
    Shell shell;
    shell.window->fileCommands().newProject();
    shell.window->mainTabs().setCurrentIndex(TFbosh::kTimetableTab);
    QCOMPARE(shell.app->project.undoHistory().counter(), 0);
    QVERIFY(!shell.app->project.canUndo());
  }

  void anExampleStartsWithExactlyOneSnapshot() {
    Shell shell;
    Project& project = shell.app->project;
    FileCommands& commands = shell.window->fileCommands();
    // An example lands on the board, which takes its first snapshot as it is entered.
    QVERIFY(commands.openExample(QString::fromLatin1(ProgramHome::kExampleName)));
    QCOMPARE(shell.window->mainTabs().currentIndex(), TFbosh::kTimetableTab);
    QCOMPARE(project.undoHistory().counter(), 1);
    QVERIFY(!project.canUndo());
    project.takeSnapshot();  // as the board does after a change
    QVERIFY(project.canUndo());
    // The second example arrives on the board again: the old history ends, the new one has
    // exactly its first snapshot.
    QVERIFY(commands.openExample(QString::fromLatin1(ProgramHome::kExampleName)));
    QCOMPARE(shell.window->mainTabs().currentIndex(), TFbosh::kTimetableTab);
    QCOMPARE(project.undoHistory().counter(), 1);
    QCOMPARE(project.undoHistory().position(), 1);
    QVERIFY(!project.canUndo());
    QVERIFY(std::filesystem::exists(snapshotFile(shell.home, 1)));
    QVERIFY(!std::filesystem::exists(snapshotFile(shell.home, 2)));
    // Leaving the board ends the history; coming back starts it again with one snapshot.
    shell.window->mainTabs().setCurrentIndex(TFbosh::kSchoolTab);
    QCOMPARE(project.undoHistory().counter(), 0);
    shell.window->mainTabs().setCurrentIndex(TFbosh::kTimetableTab);
    QCOMPARE(project.undoHistory().counter(), 1);
    QVERIFY(!project.canUndo());
  }

  void saveAsEndsTheHistoryAndSaveKeepsIt() {
    Shell shell;
    Project& project = shell.app->project;
    FileCommands& commands = shell.window->fileCommands();
    QVERIFY(commands.openExample(QString::fromLatin1(ProgramHome::kExampleName)));
    shell.window->mainTabs().setCurrentIndex(TFbosh::kTimetableTab);
    project.takeSnapshot();
    QCOMPARE(project.undoHistory().counter(), 2);
    shell.files->saveAnswer = shell.home.path("namuna");
    QVERIFY(commands.saveAs());
    QCOMPARE(project.undoHistory().counter(), 0);
    QVERIFY(!project.canUndo());

    project.takeSnapshot();
    project.takeSnapshot();
    QVERIFY(project.canUndo());
    QVERIFY(commands.save());
    QCOMPARE(shell.files->saveCalls, 1);  // the second save kept its name
    QCOMPARE(project.undoHistory().counter(), 2);
    QVERIFY(project.canUndo());
  }

  void startUpRemovesTheSnapshotsAnEarlierRunLeft() {
    ProgramHome home;
    for (int n : {1, 7}) writeBytes(snapshotFile(home, n), std::string(20, '\1'));
    AppContext app{ProgramFolder(home.root())};
    TFbosh window(app);
    QVERIFY(std::filesystem::exists(snapshotFile(home, 7)));
    window.show();
    QVERIFY(!std::filesystem::exists(snapshotFile(home, 1)));
    QVERIFY(!std::filesystem::exists(snapshotFile(home, 7)));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
