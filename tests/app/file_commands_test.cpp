// The file commands of the main window as a user meets them: the unsaved-changes question on
// new, open and close, the missing-file message, save as with its overwrite and extension
// rules, the examples, the last-project link and the save reminder.
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <fstream>

#include "app/welcome_panel.h"
#include "i18n/lines.h"
#include "model/text_codec.h"
#include "shell_fixture.h"
#include "storage/atomic_file.h"
#include "storage/stored_image.h"

using namespace jadvalon;
using namespace jadvalon::testing;

namespace {

// Turns UTF-8 text from the language table into a QString for comparisons.
QString q(const std::string& text) { return QString::fromStdString(text); }

// A saved project "maktab.jdn" in the home folder, open and then modified.
void openModifiedProject(Shell& shell) {
  // First saves an untitled new project as maktab.jdn, so it has a path and the file on disk holds
  // the state before the change. Then touch() changes it, so every caller starts from a named,
  // modified project.
  shell.window->fileCommands().newProject();
  QVERIFY(shell.app->storage.save(shell.home.root() / "maktab.jdn"));
  shell.touch();
  QVERIFY(shell.app->project.isModified());
}

// Bytes that don't form a project. Their 21 bytes also let the overwrite test tell them from a
// saved project by size.
void writeGarbage(const std::filesystem::path& file) {
  std::ofstream(file, std::ios::binary) << "this is not a project";
}

// A text as a project field of that capacity keeps it (cut, through the code page).
template <std::size_t N>
std::string asStored(const std::string& text) {
  // Stores the text in a FixedString of capacity N and reads it back, so the expected text is cut
  // and converted exactly as the project's field would hold it.
  FixedString<N> field{};
  storeText(field, text);
  return loadText(field);
}

}  // namespace

class FileCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Before any project the caption is the title line alone, with no project name in front.
  void startsOnTheWelcomePanelWithThePlaceholderFreeCaption() {
    Shell shell;
    QVERIFY(shell.window->isWelcomeShown());
    QCOMPARE(shell.window->windowTitle(), q(shell.line(lines::kMainWindowTitle)));
    QCOMPARE(shell.window->fileMenu()->title(), q(shell.line(lines::kMenuFile)));
  }

  // Shell(false) has no language folder. The menu title stays a placeholder, and no dialog the
  // fixture didn't expect appears.
  void withoutLanguageFolderControlsKeepPlaceholders() {
    Shell shell(false);
    QCOMPARE(shell.window->fileMenu()->title(), QStringLiteral("#11"));
    QCOMPARE(shell.dialogs.unexpected, 0);
  }

  // A new project is named by the untitled line plus the extension line. The caption puts that
  // name before the title, joined by " - ", and the school tab is current.
  void newProjectShowsTheSchoolTabUntitled() {
    Shell shell;
    shell.window->fileCommands().newProject();
    QVERIFY(!shell.window->isWelcomeShown());
    QCOMPARE(shell.window->mainTabs().currentIndex(), 0);
    const std::string untitled =
        shell.line(lines::kUntitledProjectName) + shell.line(lines::kProjectFileExtension);
    QCOMPARE(shell.app->project.displayName(), untitled);
    QVERIFY(!shell.app->project.isModified());
    QCOMPARE(shell.window->windowTitle(),
             q(untitled + " - " + shell.line(lines::kMainWindowTitle)));
  }

  // The commands N31, N41 and N51 are disabled until a project exists. Below, every path to saving
  // is tried: the shortcut, requestSaveAs served from the queue, and save() itself. None may open
  // the save dialog or write a project file, the last-project note or anything in arxiv.
  void nothingCanBeSavedBeforeAProjectIsOpen() {
    Shell shell;
    const char* const commands[] = {"N31", "N41", "N51"};  // save, save as, clear the timetable
    for (const char* name : commands)
      QVERIFY(!shell.window->findChild<QAction*>(QString::fromLatin1(name))->isEnabled());
    // Neither the shortcut nor a request writes anything.
    shell.files->saveAnswer = shell.home.path("bosh");
    // A save answer is prepared, so a save dialog opened by mistake would write bosh.jdn and fail
    // the checks below.
    QTest::keyClick(shell.window.get(), Qt::Key_S, Qt::ControlModifier);
    shell.window->fileCommands().requestSaveAs();
    // serveQueued runs the requests posted to the event loop, so a queued save as has had its
    // chance to run.
    Shell::serveQueued();
    QVERIFY(!shell.window->fileCommands().save());
    QCOMPARE(shell.files->saveCalls, 0);
    QVERIFY(!std::filesystem::exists(shell.home.root() / "bosh.jdn"));
    QVERIFY(!std::filesystem::exists(shell.home.root() / "temp" / "0101.txt"));
    QVERIFY(std::filesystem::is_empty(shell.home.root() / "arxiv"));
    QVERIFY(shell.window->isWelcomeShown());
    QCOMPARE(shell.window->windowTitle(), q(shell.line(lines::kMainWindowTitle)));

    // Once a project exists, the same three commands are enabled.
    shell.window->fileCommands().newProject();
    for (const char* name : commands)
      QVERIFY(shell.window->findChild<QAction*>(QString::fromLatin1(name))->isEnabled());
  }

  // Language 2's seven short and full day names go into the new project's header, cut to the field
  // sizes 10 and 20. Taking them doesn't mark the project modified.
  void aNewProjectTakesTheDayNamesOfTheLanguage() {
    Shell shell(true, 2);
    shell.window->fileCommands().newProject();
    const TLoyihaHeader& header = shell.app->project.image().header;
    for (int d = 0; d < 7; ++d) {
      QCOMPARE(loadText(header.dayNames[d].shortName),
               asStored<10>(shell.line(lines::kShortDayNameFirst + d)));
      QCOMPARE(loadText(header.dayNames[d].fullName),
               asStored<20>(shell.line(lines::kFullDayNameFirst + d)));
    }
    QVERIFY(!shell.app->project.isModified());
  }

  // The first row shows the example's school name, and its tooltip holds the example's file name.
  void examplesAreListedByTheirSchool() {
    Shell shell;
    QString shown, hint;
    // answerNext runs the lambda on the next dialog shown; here it reads the list and closes the
    // dialog.
    shell.dialogs.answerNext([&](QDialog& dialog) {
      auto* list = dialog.findChild<QListWidget*>(QStringLiteral("exampleList"));
      shown = list->item(0)->text();
      hint = list->item(0)->toolTip();
      dialog.reject();
    });
    shell.window->fileCommands().showExamples();
    QCOMPARE(shown, QStringLiteral("Namuna maktabi"));
    QCOMPARE(hint, QString::fromLatin1(ProgramHome::kExampleName));
  }

  // Without the normal.nol template, newProject shows one message that contains the
  // template-missing line and stays on the welcome panel.
  void missingTemplateIsSaidAndTheWelcomePanelStays() {
    Shell shell;
    std::filesystem::remove(shell.home.root() / "andaza" / "normal.nol");
    shell.dialogs.clickNext("Btok");
    shell.window->fileCommands().newProject();
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    QVERIFY(shell.dialogs.seen[0].text.contains(q(shell.line(lines::kTemplateMissing))));
    QVERIFY(shell.window->isWelcomeShown());
  }

  // Btha, Btyuq and Btno answer the unsaved-changes question. replaced says whether a new project
  // took over, and savedFirst whether the change reached maktab.jdn.
  void unsavedQuestionOnNew_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("savedFirst");
    QTest::newRow("yes saves, then starts anew") << "Btha" << true << true;
    QTest::newRow("no starts anew without saving") << "Btyuq" << true << false;
    QTest::newRow("cancel keeps the project") << "Btno" << false << false;
  }
  void unsavedQuestionOnNew() {
    QFETCH(QString, button);
    QFETCH(bool, replaced);
    QFETCH(bool, savedFirst);
    Shell shell;
    openModifiedProject(shell);
    // clickNext presses the named button on the next dialog, so it must be set before the command
    // that shows it.
    shell.dialogs.clickNext(button);
    shell.window->fileCommands().newProject();

    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    QCOMPARE(shell.dialogs.seen[0].objectName, QStringLiteral("TFshart_saqlash"));
    // The question quotes the display name, then a space, then the question line.
    QCOMPARE(shell.dialogs.seen[0].text,
             q("\"maktab.jdn\" " + shell.line(lines::kUnsavedChangesQuestion)));
    QCOMPARE(shell.app->project.displayName() != "maktab.jdn", replaced);
    QCOMPARE(shell.app->project.isModified(), !replaced);
    // The change touch() made reached the file only when Yes saved it.
    const ReadResult file =
        readImageFile(shell.home.root() / "maktab.jdn", StoredForm::ProjectFile);
    QVERIFY(file.ok());
    // touch() sets the town to "Changed". The file on disk holds it only when Yes saved before the
    // new project started.
    QCOMPARE(loadText(file.image->header.town) == "Changed", savedFirst);
  }

  // Cancel stops before the open dialog; Yes and No both reach it once. Both then reopen
  // maktab.jdn, so the project stays modified only after Cancel.
  void unsavedQuestionOnOpen_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("openDialogs");
    QTest::newRow("yes") << "Btha" << 1;
    QTest::newRow("no") << "Btyuq" << 1;
    QTest::newRow("cancel") << "Btno" << 0;
  }
  void unsavedQuestionOnOpen() {
    QFETCH(QString, button);
    QFETCH(int, openDialogs);
    Shell shell;
    openModifiedProject(shell);
    shell.dialogs.clickNext(button);
    // The open dialog answers with the project's own file.
    shell.files->openAnswer = shell.home.path("maktab.jdn");
    shell.window->findChild<QAction*>(QStringLiteral("N21"))->trigger();
    // The open request is served queued, so the counts below are read after serveQueued.
    Shell::serveQueued();
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    QCOMPARE(shell.files->openCalls, openDialogs);
    QCOMPARE(shell.app->project.isModified(), openDialogs == 0);
  }

  // close() reports whether the window accepted closing. Yes saves first, No closes with the
  // changes unsaved, and Cancel keeps the window open and modified.
  void unsavedQuestionOnClose_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("modifiedAfter");
    QTest::newRow("yes saves and closes") << "Btha" << true << false;
    QTest::newRow("no closes without saving") << "Btyuq" << true << true;
    QTest::newRow("cancel keeps the window open") << "Btno" << false << true;
  }
  void unsavedQuestionOnClose() {
    QFETCH(QString, button);
    QFETCH(bool, closed);
    QFETCH(bool, modifiedAfter);
    Shell shell;
    openModifiedProject(shell);
    shell.dialogs.clickNext(button);
    QCOMPARE(shell.window->close(), closed);
    QCOMPARE(shell.window->isVisible(), !closed);
    QCOMPARE(shell.app->project.isModified(), modifiedAfter);
  }

  // Yes on close of an untitled project needs a name. When the save dialog returns nothing, the
  // close is refused, the changes stay, and the save dialog was asked exactly once.
  void yesOnCloseOfAnUntitledProjectThenCancelledSaveKeepsTheWindow() {
    Shell shell;
    shell.window->fileCommands().newProject();
    shell.touch();
    shell.dialogs.clickNext("Btha");
    shell.files->saveAnswer.clear();  // the save dialog is cancelled
    QVERIFY(!shell.window->close());
    QCOMPARE(shell.files->saveCalls, 1);
    QVERIFY(shell.app->project.isModified());
  }

  // Two new projects in a row, an open that the dialog answers with nothing, and a close, all
  // without changes, must show no question at all.
  void nothingIsAskedWithoutChanges() {
    Shell shell;
    shell.window->fileCommands().newProject();
    shell.window->fileCommands().newProject();
    shell.files->openAnswer.clear();
    shell.window->fileCommands().requestOpen(true);
    Shell::serveQueued();
    QVERIFY(shell.window->close());
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 0);
  }

  // For an untitled project, the question quotes the untitled line plus the extension line.
  void untitledProjectIsNamedByLines8And19() {
    Shell shell;
    shell.window->fileCommands().newProject();
    shell.touch();
    QCOMPARE(shell.window->fileCommands().unsavedChangesQuestion(),
             q("\"" + shell.line(lines::kUntitledProjectName) +
               shell.line(lines::kProjectFileExtension) + "\" " +
               shell.line(lines::kUnsavedChangesQuestion)));
  }

  // The message for a missing file is TFxabar with a warning picture. It reads the head line, a
  // line break, the file name alone in quotes without its folder, then the tail line. The open
  // project keeps its name.
  void missingFileIsSaidAndNothingChanges() {
    Shell shell;
    shell.window->fileCommands().newProject();
    const auto before = shell.app->project.displayName();
    shell.files->openAnswer = shell.home.path("nowhere/yoq");
    shell.dialogs.clickNext("Btok");
    shell.window->fileCommands().requestOpen(true);
    Shell::serveQueued();
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    QCOMPARE(shell.dialogs.seen[0].objectName, QStringLiteral("TFxabar"));
    QCOMPARE(shell.dialogs.seen[0].text, q(shell.line(lines::kFileNotFoundHead) + "\n\"yoq\"" +
                                           shell.line(lines::kFileNotFoundTail)));
    QCOMPARE(shell.dialogs.seen[0].picture, QStyle::SP_MessageBoxWarning);
    QCOMPARE(shell.app->project.displayName(), before);
  }

  // Typing maktab opens maktab.jdn because that file exists, and the opened project shows on tab
  // 0.
  void openAddsTheExtensionWhenThatFileExists() {
    Shell shell;
    shell.window->fileCommands().newProject();
    QVERIFY(shell.app->storage.save(shell.home.root() / "maktab.jdn"));
    shell.window->fileCommands().newProject();
    shell.files->openAnswer = shell.home.path("maktab");
    shell.window->fileCommands().requestOpen(false);
    Shell::serveQueued();
    QCOMPARE(shell.app->project.displayName(), std::string("maktab.jdn"));
    QCOMPARE(shell.window->mainTabs().currentIndex(), 0);
  }

  // Garbage in buzuq.jdn gives one message. The project saved before, maktab.jdn, stays open with
  // its path.
  void damagedFileIsSaidAndTheOpenProjectStays() {
    Shell shell;
    shell.window->fileCommands().newProject();
    QVERIFY(shell.app->storage.save(shell.home.root() / "maktab.jdn"));
    writeGarbage(shell.home.root() / "buzuq.jdn");
    shell.files->openAnswer = shell.home.path("buzuq.jdn");
    shell.dialogs.clickNext("Btok");
    shell.window->fileCommands().requestOpen(true);
    Shell::serveQueued();
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    QCOMPARE(shell.app->project.displayName(), std::string("maktab.jdn"));
    QVERIFY(shell.app->project.path().ends_with("maktab.jdn"));
  }

  // Save as onto an existing eski.jdn asks TFmaylimi. Unlike the unsaved-changes question, no
  // space separates the quoted name from the line.
  void saveAsOntoAnExistingFile_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("saved");
    QTest::newRow("yes replaces it") << "Btha" << true;
    QTest::newRow("no changes nothing") << "Btyuq" << false;
  }
  void saveAsOntoAnExistingFile() {
    QFETCH(QString, button);
    QFETCH(bool, saved);
    Shell shell;
    shell.window->fileCommands().newProject();
    writeGarbage(shell.home.root() / "eski.jdn");
    shell.touch();
    // The typed name has no extension; it gains .jdn, and that file already exists.
    shell.files->saveAnswer = shell.home.path("eski");
    shell.dialogs.clickNext(button);
    shell.window->findChild<QAction*>(QStringLiteral("N41"))->trigger();
    Shell::serveQueued();
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    QCOMPARE(shell.dialogs.seen[0].objectName, QStringLiteral("TFmaylimi"));
    QCOMPARE(shell.dialogs.seen[0].text, q("\"eski.jdn\"" + shell.line(lines::kOverwriteQuestion)));
    QCOMPARE(shell.app->project.displayName() == "eski.jdn", saved);
    QCOMPARE(shell.app->project.isModified(), !saved);
    // The garbage is 21 bytes and a saved project is taken to be over 100, so the size shows
    // whether the file was replaced.
    QCOMPARE(std::filesystem::file_size(shell.home.root() / "eski.jdn") > 100, saved);
  }

  // Each row gives the typed name, a file that already exists (or none), the file the project must
  // end up in, and whether the overwrite question is asked.
  void saveAsExtensionRule_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("asked");
    QTest::newRow("a bare name gets the extension") << "yangi"
                                                    << ""
                                                    << "yangi.jdn" << false;
    QTest::newRow("a typed extension of a new file is kept as typed") << "yangi.jdn"
                                                                      << ""
                                                                      << "yangi.jdn" << false;
    QTest::newRow("a typed extension of an existing file is that file") << "bor.jdn"
                                                                        << "bor.jdn"
                                                                        << "bor.jdn" << true;
    // An existing file typed without an extension is asked about and then written under that exact
    // name, without .jdn.
    QTest::newRow("an existing file without extension is asked about") << "qayd"
                                                                       << "qayd"
                                                                       << "qayd" << true;
  }
  void saveAsExtensionRule() {
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(QString, target);
    QFETCH(bool, asked);
    Shell shell;
    shell.window->fileCommands().newProject();
    // The existing file is garbage, so a successful save shows as a regular file under target, and
    // the display name follows it.
    if (!existing.isEmpty()) writeGarbage(shell.home.root() / existing.toStdString());
    shell.files->saveAnswer = shell.home.path(typed.toStdString());
    if (asked) shell.dialogs.clickNext("Btha");
    // saveAs() is called directly; it returns true once the file is written.
    QVERIFY(shell.window->fileCommands().saveAs());
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), asked ? 1 : 0);
    QCOMPARE(q(shell.app->project.displayName()), target);
    QVERIFY(std::filesystem::is_regular_file(shell.home.root() / target.toStdString()));
  }

  // Save on an untitled project falls back to asking for a name. That request is queued, so the
  // save dialog hasn't been called when trigger() returns.
  void saveWithoutPathAsksForAName() {
    Shell shell;
    shell.window->fileCommands().newProject();
    shell.files->saveAnswer = shell.home.path("birinchi");
    shell.window->findChild<QAction*>(QStringLiteral("N31"))->trigger();
    QCOMPARE(shell.files->saveCalls, 0);  // served after the menu command has returned
    Shell::serveQueued();
    QCOMPARE(shell.files->saveCalls, 1);
    // The bare name birinchi gains the extension.
    QCOMPARE(shell.app->project.displayName(), std::string("birinchi.jdn"));
  }

  // N61 shows the examples. Choosing row 0 and pressing Btochish opens the example under its own
  // name with no path, away from the welcome panel. Because there is no path, a later save must
  // ask for a name.
  void exampleOpensUntitledOnTheBoardAndSaveAsksForAName() {
    Shell shell;
    shell.dialogs.answerNext([](QDialog& dialog) {
      auto* list = dialog.findChild<QListWidget*>(QStringLiteral("exampleList"));
      list->setCurrentRow(0);
      dialog.findChild<QPushButton*>(QStringLiteral("Btochish"))->click();
    });
    shell.window->findChild<QAction*>(QStringLiteral("N61"))->trigger();
    QCOMPARE(shell.app->project.displayName(), std::string(ProgramHome::kExampleName));
    QVERIFY(shell.app->project.path().empty());
    QVERIFY(!shell.window->isWelcomeShown());
    // An example is opened to see its timetable.
    QCOMPARE(shell.window->mainTabs().currentIndex(), TFbosh::kTimetableTab);
    // An empty save answer still counts as one save dialog shown.
    shell.files->saveAnswer.clear();
    shell.window->fileCommands().requestSave();
    Shell::serveQueued();
    QCOMPARE(shell.files->saveCalls, 1);
  }

  // A click and a double-click on row 0 open the example without Btochish being pressed.
  void doubleClickOnAnExampleOpensIt() {
    Shell shell;
    shell.dialogs.answerNext([](QDialog& dialog) {
      auto* list = dialog.findChild<QListWidget*>(QStringLiteral("exampleList"));
      const QRect row = list->visualItemRect(list->item(0));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    });
    shell.window->fileCommands().showExamples();
    QCOMPARE(shell.app->project.displayName(), std::string(ProgramHome::kExampleName));
    QVERIFY(!shell.window->isWelcomeShown());
  }

  // A save into a folder that doesn't exist fails with one critical message that starts with the
  // no-previous-file line. The project keeps its changes, its empty path and its untitled name.
  void saveIntoAMissingFolderIsSaidAndKeepsTheChanges() {
    Shell shell;
    shell.window->fileCommands().newProject();
    shell.touch();
    const std::string name = shell.app->project.displayName();
    shell.files->saveAnswer = shell.home.path("yoq_papka/maktab");
    shell.dialogs.clickNext("Btok");
    QVERIFY(!shell.window->fileCommands().saveAs());
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    // No file was there before: nothing is said to be unchanged.
    QVERIFY(shell.dialogs.seen[0].text.startsWith(q(shell.line(lines::kSaveFailedNoPreviousFile))));
    QCOMPARE(shell.dialogs.seen[0].picture, QStyle::SP_MessageBoxCritical);
    QVERIFY(shell.app->project.isModified());
    QVERIFY(shell.app->project.path().empty());
    QCOMPARE(shell.app->project.displayName(), name);
  }

  // A first shell saves oxirgi.jdn with the town Termiz and writes its path into temp/0101.txt. A
  // fresh window on that home shows the lfnomi link, and clicking it must open the project with
  // its contents and name.
  void lastProjectLinkOpensTheProject() {
    ProgramHome home;
    {
      // The first shell has a home of its own and only writes files into home; the block ends it
      // before the new window starts.
      Shell first;
      first.window->fileCommands().newProject();
      storeText(first.app->project.edit().header.town, "Termiz");
      QVERIFY(first.app->storage.save(home.root() / "oxirgi.jdn"));
      writeTextAtomically(home.root() / "temp" / "0101.txt", (home.root() / "oxirgi.jdn").string());
    }
    AppContext app{ProgramFolder(home.root())};
    TFbosh window(app);
    window.show();
    window.findChild<QPushButton*>(QStringLiteral("lfnomi"))->click();
    QVERIFY(!window.isWelcomeShown());
    QCOMPARE(loadText(app.project.image().header.town), std::string("Termiz"));
    QCOMPARE(app.project.displayName(), std::string("oxirgi.jdn"));
  }

  void examplesDialogWithNothingChosenSaysSoAndStays() {
    Shell shell;
    shell.dialogs.answerNext([](QDialog& dialog) {
      dialog.findChild<QPushButton*>(QStringLiteral("Btochish"))->click();
    });
    shell.dialogs.clickNext("Btok");  // line 695 over the examples dialog
    shell.dialogs.answerNext([](QDialog& dialog) { dialog.reject(); });
    shell.window->fileCommands().showExamples();
    // The examples dialog, the message over it, and the examples dialog again.
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 3);
    QCOMPARE(shell.dialogs.seen[1].objectName, QStringLiteral("TFxabar"));
    QCOMPARE(shell.dialogs.seen[1].text, q(shell.line(lines::kNoExampleChosen)));
    QCOMPARE(shell.dialogs.seen[1].picture, QStyle::SP_MessageBoxInformation);
    QCOMPARE(shell.dialogs.seen[2].objectName, QStringLiteral("TFmisollar"));
    QVERIFY(shell.window->isWelcomeShown());
  }

  // With a note naming a deleted file, the link is hidden just as with no note.
  void lastProjectLink_data() {
    QTest::addColumn<int>("note");  // 0 none, 1 an existing file, 2 a deleted file
    QTest::addColumn<bool>("shown");
    QTest::newRow("no note") << 0 << false;
    QTest::newRow("note names an existing file") << 1 << true;
    QTest::newRow("note names a deleted file") << 2 << false;
  }
  void lastProjectLink() {
    QFETCH(int, note);
    QFETCH(bool, shown);
    ProgramHome home;
    const auto project = home.root() / "oxirgi.jdn";
    // The file only has to exist; showing the link doesn't require it to be a readable project.
    if (note == 1) writeGarbage(project);
    if (note != 0) writeTextAtomically(home.root() / "temp" / "0101.txt", project.string());
    AppContext app{ProgramFolder(home.root())};
    TFbosh window(app);
    window.show();
    auto* link = window.findChild<QPushButton*>(QStringLiteral("lfnomi"));
    QVERIFY(link != nullptr);
    QCOMPARE(link->isVisible(), shown);
    // The tooltip is the full path exactly as the note gives it.
    if (shown) QCOMPARE(link->toolTip(), QString::fromStdString(project.string()));
  }

  // Four projects are saved in the order bir, ikki, uch, yoq, and the first shell's recent list is
  // copied into the new home. Then yoq.jdn is removed, and the panel must list uch, ikki, bir,
  // newest first, leaving out the missing file.
  void recentProjectsAreOfferedNewestFirst() {
    ProgramHome home;
    {
      Shell first;
      for (const char* name : {"bir", "ikki", "uch", "yoq"}) {
        first.window->fileCommands().newProject();
        first.app->project.setSchoolDetail(SchoolDetail::Town, name);
        QVERIFY(first.app->storage.save(home.root() / (std::string(name) + ".jdn")));
      }
      std::filesystem::copy_file(first.home.root() / "temp" / "recent.txt",
                                 home.root() / "temp" / "recent.txt");
    }
    std::filesystem::remove(home.root() / "yoq.jdn");  // gone since: not offered
    // A language index is written so the window loads a language table, which the label's text is
    // compared against.
    writeTextAtomically(home.root() / "sozlash" / "til" / "til_index.txt", "1");
    AppContext app{ProgramFolder(home.root())};
    TFbosh window(app);
    window.show();
    const QStringList expected = {q((home.root() / "uch.jdn").string()),
                                  q((home.root() / "ikki.jdn").string()),
                                  q((home.root() / "bir.jdn").string())};
    QCOMPARE(window.welcomePanel().recentProjects(), expected);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Lof"))->text(),
             q(app.table.line(lines::kRecentProjectsLabel)));
    // Three entries show three links, so lfnomi3 is visible and lfnomi4 hidden. lfnomi2 must open
    // the second entry, ikki.
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("lfnomi3"))->isVisible());
    QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("lfnomi4"))->isVisible());
    window.findChild<QPushButton*>(QStringLiteral("lfnomi2"))->click();
    QCOMPARE(loadText(app.project.image().header.town), std::string("ikki"));
    QCOMPARE(app.project.displayName(), std::string("ikki.jdn"));
  }

  // Counting from kReminderSeconds - 2, the first tick is not yet due and the second one asks,
  // even for an unmodified project. No resets the count to 0. After that, kReminderSeconds - 1
  // ticks stay silent and the next one asks again.
  void reminderAsksAtThirtyMinutesAndNoPostponesIt() {
    Shell shell;
    shell.window->fileCommands().newProject();  // not modified: it is asked all the same
    FileCommands& commands = shell.window->fileCommands();
    shell.app->project.setSaveReminderSeconds(FileCommands::kReminderSeconds - 2);
    commands.reminderTick();
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 0);
    shell.dialogs.clickNext("Btyuq");
    commands.reminderTick();
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    QCOMPARE(shell.dialogs.seen[0].objectName, QStringLiteral("TFmaylimi"));
    QCOMPARE(shell.dialogs.seen[0].text, q("\"" + shell.app->project.displayName() + "\" " +
                                           shell.line(lines::kSaveReminderQuestion)));
    QCOMPARE(shell.app->project.saveReminderSeconds(), 0);
    for (int i = 1; i < FileCommands::kReminderSeconds; ++i) commands.reminderTick();
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    shell.dialogs.clickNext("Btyuq");
    commands.reminderTick();
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 2);
  }

  // From kReminderSeconds - 1, a single tick is due. Yes saves to maktab.jdn, clears the modified
  // mark and restarts the count at 0.
  void reminderYesSaves() {
    Shell shell;
    shell.window->fileCommands().newProject();
    QVERIFY(shell.app->storage.save(shell.home.root() / "maktab.jdn"));
    shell.touch();
    shell.app->project.setSaveReminderSeconds(FileCommands::kReminderSeconds - 1);
    shell.dialogs.clickNext("Btha");
    shell.window->fileCommands().reminderTick();
    QVERIFY(!shell.app->project.isModified());
    QCOMPARE(shell.app->project.saveReminderSeconds(), 0);
  }

  // Without a project, a tick still counts, reaching kReminderSeconds without asking. From
  // kReminderWrap - 1, one tick brings the count back to 0.
  void reminderStaysSilentWithoutAProject() {
    Shell shell;
    shell.app->project.setSaveReminderSeconds(FileCommands::kReminderSeconds - 1);
    shell.window->fileCommands().reminderTick();
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 0);
    QCOMPARE(shell.app->project.saveReminderSeconds(), FileCommands::kReminderSeconds);
    shell.app->project.setSaveReminderSeconds(FileCommands::kReminderWrap - 1);
    shell.window->fileCommands().reminderTick();
    QCOMPARE(shell.app->project.saveReminderSeconds(), 0);
  }

  // With no Yuriqnoma/1.html, openManual shows one warning that names the folder and opens
  // nothing. Once the file is written, the same call opens it as one local file.
  void manualOpensTheLanguagesFileOrSaysItIsMissing() {
    Shell shell;
    shell.dialogs.clickNext("Btok");
    shell.window->openManual();
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    QVERIFY(shell.dialogs.seen[0].text.contains(QStringLiteral("Yuriqnoma")));
    QCOMPARE(shell.dialogs.seen[0].picture, QStyle::SP_MessageBoxWarning);
    QVERIFY(shell.openedDocuments.empty());
    std::filesystem::create_directories(shell.home.root() / "Yuriqnoma");
    writeTextAtomically(shell.home.root() / "Yuriqnoma" / "1.html", "<html></html>");
    shell.window->openManual();
    QCOMPARE(static_cast<int>(shell.openedDocuments.size()), 1);
    QVERIFY(shell.openedDocuments[0].toLocalFile().endsWith(QStringLiteral("Yuriqnoma/1.html")));
  }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
