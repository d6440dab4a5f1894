// Work that must not be lost: the recovery copy written while a project holds unsaved changes
// and offered after a crash, and the lock that tells a second copy of the program that a project
// is open already.
#include <QtTest>
#include <ctime>

#include "i18n/lines.h"
#include "model/text_codec.h"
#include "shell_fixture.h"
#include "storage/key_value_file.h"
#include "storage/other_programs.h"
#include "storage/project_lock.h"
#include "storage/recovery_copy.h"

using namespace jadvalon;
using namespace jadvalon::testing;

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class UnsavedWorkTest : public QObject {
  Q_OBJECT

 private slots:
  void aRecoveryCopyIsKeptOnlyWhileThereIsUnsavedWork() {
    Shell shell;
    FileCommands& commands = shell.window->fileCommands();
    QVERIFY(commands.recoveryTimer().interval() <= 5 * 60 * 1000);
    commands.newProject();
    commands.keepRecoveryCopy();
    QVERIFY(!shell.app->recovery.exists());  // nothing unsaved yet
    shell.touch();
    commands.keepRecoveryCopy();
    QVERIFY(shell.app->recovery.exists());
    shell.files->saveAnswer = shell.home.path("maktab");
    QVERIFY(commands.saveAs());
    QVERIFY(!shell.app->recovery.exists());  // saved: the copy is not needed
    // Never written over the project file.
    shell.touch();
    commands.keepRecoveryCopy();
    QVERIFY(shell.app->recovery.imageFile() != std::filesystem::path(shell.app->project.path()));
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 0);
  }

  void aCopyThatCannotBeWrittenIsSaidOnce() {
    Shell shell;
    FileCommands& commands = shell.window->fileCommands();
    commands.newProject();
    shell.touch();
    std::filesystem::remove_all(shell.home.root() / "temp");
    shell.dialogs.clickNext("Btok");
    commands.keepRecoveryCopy();
    commands.keepRecoveryCopy();
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    QVERIFY(shell.dialogs.seen[0].text.startsWith(q(shell.line(lines::kRecoveryNotWritten))));
    QCOMPARE(shell.dialogs.seen[0].picture, QStyle::SP_MessageBoxWarning);
  }

  void workACrashLeftIsOfferedAtTheNextStart_data() {
    QTest::addColumn<bool>("restore");
    QTest::newRow("restored") << true;
    QTest::newRow("declined") << false;
  }
  void workACrashLeftIsOfferedAtTheNextStart() {
    QFETCH(bool, restore);
    ProgramHome home;
    {
      // A program that ends without a clean end: its copy stays behind.
      Shell crashed;
      crashed.window->fileCommands().newProject();
      crashed.files->saveAnswer = crashed.home.path("maktab");
      QVERIFY(crashed.window->fileCommands().saveAs());
      crashed.app->project.setSchoolDetail(SchoolDetail::Town, "Nukus");
      QVERIFY(crashed.app->recovery.write(crashed.app->project, std::time(nullptr)).ok());
      // Carried over to the home of the next start, as if it had been there.
      for (const auto& file : {crashed.app->recovery.imageFile(), crashed.app->recovery.noteFile()})
        std::filesystem::copy_file(file, home.root() / "temp" / file.filename());
      QVERIFY(ownedBy(home.root() / "temp" / crashed.app->recovery.noteFile().filename(),
                      endedProcess()));
    }
    writeTextAtomically(home.root() / "sozlash" / "til" / "til_index.txt", "1");
    AppContext app{ProgramFolder(home.root())};
    TFbosh window(app);
    DialogDriver dialogs;
    dialogs.clickNext(restore ? "Btha" : "Btyuq");
    window.show();
    QCOMPARE(static_cast<int>(dialogs.seen.size()), 1);
    QCOMPARE(dialogs.seen[0].objectName, QStringLiteral("TFmaylimi"));
    QVERIFY(dialogs.seen[0].text.startsWith(q(app.table.line(lines::kRecoveryFound))));
    QVERIFY(dialogs.seen[0].text.contains(QStringLiteral("\"maktab.jdn\"")));
    QVERIFY(RecoveryCopy::leftBehind(app.folder).empty());  // restored or removed
    if (restore) {
      QVERIFY(!window.isWelcomeShown());
      QCOMPARE(loadText(app.project.image().header.town), std::string("Nukus"));
      QCOMPARE(app.project.displayName(), std::string("maktab.jdn"));
      QVERIFY(app.project.isModified());
    } else {
      QVERIFY(window.isWelcomeShown());
    }
    app.project.setModified(false);
  }

  void aProjectOpenInAnotherCopyIsSaidBeforeItOpens() {
    Shell shell;
    FileCommands& commands = shell.window->fileCommands();
    commands.newProject();
    shell.files->saveAnswer = shell.home.path("umumiy");
    QVERIFY(commands.saveAs());
    const std::filesystem::path file = shell.app->project.path();
    QVERIFY(std::filesystem::exists(ProjectLock::lockFileOf(file)));
    commands.newProject();  // lets the file go
    QVERIFY(!std::filesystem::exists(ProjectLock::lockFileOf(file)));

    // Another copy of the program (a process that still runs stands in for it) opens the file.
    ProjectLock other;
    other.hold(file, 1800000000);
    QVERIFY(ownedBy(ProjectLock::lockFileOf(file), runningProcess()));
    shell.dialogs.clickNext("Btyuq");
    QVERIFY(!commands.openChosen(q(file.string())));
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    QVERIFY(shell.dialogs.seen[0].text.startsWith(q(shell.line(lines::kProjectOpenElsewhere))));
    QVERIFY(shell.dialogs.seen[0].text.endsWith(q(shell.line(lines::kOpenAnywayQuestion))));
    QVERIFY(shell.app->project.path().empty());

    shell.dialogs.clickNext("Btha");
    QVERIFY(commands.openChosen(q(file.string())));
    QCOMPARE(shell.app->project.path(), file.string());
    QVERIFY(!ProjectLock::otherOwner(file).has_value());  // taken over

    // A clean end leaves neither lock nor recovery copy.
    shell.touch();
    commands.keepRecoveryCopy();
    commands.endCleanly();
    QVERIFY(!std::filesystem::exists(ProjectLock::lockFileOf(file)));
    QVERIFY(!shell.app->recovery.exists());
  }
};

QTEST_MAIN(UnsavedWorkTest)
#include "unsaved_work_test.moc"
