// The interface languages as a user meets them: a switch to a language that cannot be read, a
// start whose chosen language cannot be read, a short translation, and Qt's own file dialogs.
#include <QAbstractButton>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <initializer_list>

#include "app/appearance_dialog.h"
#include "app/file_chooser.h"
#include "i18n/lines.h"
#include "shell_fixture.h"
#include "storage/atomic_file.h"
#include "storage/file_bytes.h"

using namespace jadvalon;
using namespace jadvalon::testing;

namespace {

// Turns a std::string from a language table into a QString, so expected texts can be compared
// directly with widget and dialog text.
QString q(const std::string& text) { return QString::fromStdString(text); }

// Each test writes the language index and the numbered .til files in this folder under its own
// program home.
std::filesystem::path languageFolder(const ProgramHome& home) {
  return home.root() / "sozlash" / "til";
}

// An unreadable index reads as "(none)", so a failed comparison shows a value instead of an empty
// optional.
std::string indexText(const ProgramHome& home) {
  return readFileBytes(languageFolder(home) / "til_index.txt").bytes.value_or("(none)");
}

// A shipped language as the program loads it.
LanguageTable shipped(int number) {
  LanguageTable table;
  // Reads from the source data folder, not from a test home, so expected texts stay whole even
  // after a test deletes or shortens a home's files.
  const LanguageFiles files(std::filesystem::path(JADVALON_SOURCE_DATA_DIR) / "sozlash" / "til");
  // qFatal stops the whole run, so a wrong number fails loudly instead of yielding an empty table.
  if (!files.load(number, table).ok) qFatal("language %d is not shipped", number);
  return table;
}

// What a message dialog showed: its title, its text and the caption of its OK button.
struct Message {
  QString title;
  QString text;
  QString ok;
};

// The program started on a program folder as a user starts it; the first messages are answered
// with OK and recorded.
struct StartedProgram {
  explicit StartedProgram(const ProgramHome& home) : app(ProgramFolder(home.root())), window(app) {
    // Three answers are queued before the window shows, so up to three start messages are recorded
    // in order.
    for (int i = 0; i < 3; ++i) {
      dialogs.answerNext([this](QDialog& dialog) {
        auto* ok = dialog.findChild<QAbstractButton*>(QStringLiteral("Btok"));
        auto* common = qobject_cast<CommonDialog*>(&dialog);
        // A dialog that is not a CommonDialog is recorded with empty text, and one without a Btok
        // button with an empty caption.
        messages.push_back({dialog.windowTitle(), common != nullptr ? common->text() : QString(),
                            ok != nullptr ? ok->text() : QString()});
        // Without a Btok button the dialog is rejected, so a start message of any shape still
        // closes.
        if (ok != nullptr)
          ok->click();
        else
          dialog.reject();
      });
    }
    window.show();
  }
  // Clears the modified flag before the members are destroyed, so the window is torn down with no
  // unsaved changes pending.
  ~StartedProgram() { app.project.setModified(false); }

  // Members are built in declaration order: the driver and the list exist before the program can
  // show a message, and app exists before window, which is built from it.
  DialogDriver dialogs;
  std::vector<Message> messages;
  AppContext app;
  TFbosh window;
};

// The first `count` lines of a shipped language, as a translation that stopped there.
void writeShortLanguage(const ProgramHome& home, int number, int count,
                        std::initializer_list<int> emptyLines) {
  const LanguageTable full = shipped(number);
  std::string text;
  // Lines are numbered from 1, so line n comes from lines()[n - 1]. With count 700 the file has
  // 700 lines, and the numbers in emptyLines become empty lines.
  for (int n = 1; n <= count; ++n) {
    const bool empty = std::find(emptyLines.begin(), emptyLines.end(), n) != emptyLines.end();
    text += (empty ? std::string() : full.lines()[static_cast<std::size_t>(n - 1)]) + "\r\n";
  }
  // Binary mode keeps the "\r\n" endings byte for byte on every platform; this overwrites the
  // home's copy of that language.
  std::ofstream(languageFolder(home) / (std::to_string(number) + ".til"), std::ios::binary) << text;
}

// Checked items from 1 to kLanguageCount in ascending order; the list is empty when none is
// checked.
QList<int> tickedLanguages(const TFbosh& window) {
  QList<int> ticked;
  for (int n = 1; n <= lines::kLanguageCount; ++n)
    if (window.languageItem(n)->isChecked()) ticked << n;
  return ticked;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void aSwitchToALanguageThatCannotBeReadChangesNothing() {
    ProgramHome home;
    writeTextAtomically(languageFolder(home) / "til_index.txt", "1");
    // With index 1 and 3.til gone, the program starts in language 1, and only the switch can meet
    // the missing file.
    std::filesystem::remove(languageFolder(home) / "3.til");
    {
      // The braces end this program before the next one starts on the same home.
      StartedProgram program(home);
      // Taken before the switch, so an unchanged title shows that no text of language 3 was
      // applied.
      const QString menu = program.window.fileMenu()->title();
      program.window.languageItem(3)->trigger();
      QCOMPARE(static_cast<int>(program.messages.size()), 1);
      QVERIFY(program.messages[0].text.endsWith(QStringLiteral("3.til")));
      // The failed switch must not write the index.
      QCOMPARE(indexText(home), std::string("1"));
      QCOMPARE(tickedLanguages(program.window), QList<int>{1});
      QCOMPARE(program.window.fileMenu()->title(), menu);
    }
    // The next start is in the language that was in use, without a word.
    StartedProgram next(home);
    // The index still says 1 and 1.til is readable, so the start shows no message.
    QCOMPARE(static_cast<int>(next.messages.size()), 0);
    QCOMPARE(next.window.windowTitle(), q(shipped(1).line(lines::kMainWindowTitle)));
    QCOMPARE(tickedLanguages(next.window), QList<int>{1});
  }

  void anIndexThatCannotBeWrittenIsSaidAndTheNewLanguageStays() {
    Shell shell(true, 1);
    const auto index = languageFolder(shell.home) / "til_index.txt";
    std::filesystem::remove(index);
    // A non-empty folder now stands where the index file goes, so writing the index must fail.
    std::filesystem::create_directories(index / "in the way");
    const LanguageTable russian = shipped(3);
    // One Btok click is queued for the warning the failed write raises.
    shell.dialogs.clickNext("Btok");
    shell.window->languageItem(3)->trigger();
    QCOMPARE(static_cast<int>(shell.dialogs.seen.size()), 1);
    QCOMPARE(shell.dialogs.seen[0].text,
             q(russian.line(lines::kSettingNotSaved)) + "\n" + q(index.string()));
    QCOMPARE(shell.dialogs.seen[0].picture, QStyle::SP_MessageBoxWarning);
    QCOMPARE(shell.window->fileMenu()->title(), q(russian.line(lines::kMenuFile)));
    // The new language stays ticked although it was not saved.
    QCOMPARE(tickedLanguages(*shell.window), QList<int>{3});
  }

  // Each row gives the index text, the files to delete, the language the rows expect in use and
  // the file the message names. In "the first two missing", index 2 with 1.til and 2.til gone must
  // load 3 and name 2.til, the file the index chose. The row with "ru" deletes nothing, loads 1
  // and names the index file itself.
  void aStartWhoseLanguageCannotBeReadFallsBackAndSaysSoOnce_data() {
    QTest::addColumn<QString>("index");
    QTest::addColumn<QList<int>>("missing");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QString>("unreadable");
    QTest::newRow("Russian missing") << "3" << QList<int>{3} << 1 << "3.til";
    QTest::newRow("Uzbek Latin missing") << "1" << QList<int>{1} << 2 << "1.til";
    QTest::newRow("the first two missing") << "2" << QList<int>{1, 2} << 3 << "2.til";
    QTest::newRow("an index that is no number") << "ru" << QList<int>{} << 1 << "til_index.txt";
  }
  void aStartWhoseLanguageCannotBeReadFallsBackAndSaysSoOnce() {
    QFETCH(QString, index);
    QFETCH(QList<int>, missing);
    QFETCH(int, loaded);
    QFETCH(QString, unreadable);
    ProgramHome home;
    writeTextAtomically(languageFolder(home) / "til_index.txt", index.toStdString());
    for (int n : missing)
      std::filesystem::remove(languageFolder(home) / (std::to_string(n) + ".til"));

    StartedProgram program(home);
    const LanguageTable texts = shipped(loaded);
    QCOMPARE(static_cast<int>(program.messages.size()), 1);
    // Built the same way as the expected message, so the comparison is exact: the fallback line,
    // "\n", then the full path.
    const QString path = q((languageFolder(home) / unreadable.toStdString()).string());
    QCOMPARE(program.messages[0].text, q(texts.line(lines::kLanguageFallback)) + "\n" + path);
    // Title and OK caption come from the language that stood in, not from the one chosen.
    QCOMPARE(program.messages[0].title, q(texts.line(lines::kMainWindowTitle)));
    QCOMPARE(program.messages[0].ok, q(texts.line(lines::kOk)));
    QCOMPARE(program.window.fileMenu()->title(), q(texts.line(lines::kMenuFile)));
    QCOMPARE(tickedLanguages(program.window), QList<int>{loaded});
    // The choice stays: the file may be back by the next start.
    QCOMPARE(indexText(home), index.toStdString());
  }

  void theMessagesOfTheStartSpeakTheLanguageThatStoodIn() {
    ProgramHome home;
    // Index 3 with 3.til removed makes language 1 stand in.
    writeTextAtomically(languageFolder(home) / "til_index.txt", "3");
    std::filesystem::remove(languageFolder(home) / "3.til");
    std::filesystem::remove_all(home.root() / "arxiv");
    // A plain file where the arxiv folder belongs should raise a second start message, after the
    // fallback message.
    std::ofstream(home.root() / "arxiv") << "a file where the folder should be";

    StartedProgram program(home);
    const QString title = q(shipped(1).line(lines::kMainWindowTitle));
    QCOMPARE(static_cast<int>(program.messages.size()), 2);
    QVERIFY(program.messages[1].text.endsWith(QStringLiteral("arxiv")));
    for (const Message& message : program.messages) {
      // Every start message, the second one included, carries language 1's window title.
      QCOMPARE(message.title, title);
      QVERIFY(!message.ok.startsWith(QLatin1Char('#')));
    }
  }

  void withoutAnyLanguageTheProgramStillStartsAndSaysSoInEnglish() {
    ProgramHome home;
    writeTextAtomically(languageFolder(home) / "til_index.txt", "3");
    // With every numbered file gone, no language table can load.
    for (int n = 1; n <= lines::kLanguageCount; ++n)
      std::filesystem::remove(languageFolder(home) / (std::to_string(n) + ".til"));

    StartedProgram program(home);
    QCOMPARE(static_cast<int>(program.messages.size()), 1);
    // With no language file readable, the only text to show is the fixed English phrase checked
    // here.
    QVERIFY(program.messages[0].text.contains(QStringLiteral("could not be read")));
    QVERIFY(program.window.isVisible());
    // No language item is ticked, because none is in use.
    QCOMPARE(tickedLanguages(program.window), QList<int>{});
  }

  void aShortTranslationShowsEnglishWhereItHasNoText() {
    Shell shell;
    const LanguageTable english = shipped(4);
    // Language 1 is cut to 700 lines, with the save menu line and the unsaved-changes question
    // line left empty.
    writeShortLanguage(shell.home, 1, 700, {lines::kMenuSave, lines::kUnsavedChangesQuestion});
    shell.window->switchLanguage(1);
    // The action named N31 must fall back to the English text for its empty line.
    QAction* save = shell.window->findChild<QAction*>(QStringLiteral("N31"));
    QCOMPARE(save->text(), q(english.line(lines::kMenuSave)));

    // The unsaved-changes question: its buttons are whole captions, its text a piece that the
    // translation left empty on purpose.
    shell.window->fileCommands().newProject();
    // The project is saved as maktab.jdn, so the question names that file.
    QVERIFY(shell.app->storage.save(shell.home.root() / "maktab.jdn"));
    shell.touch();
    QStringList buttons;
    QString question;
    shell.dialogs.answerNext([&](QDialog& dialog) {
      question = qobject_cast<CommonDialog*>(&dialog)->text();
      // Buttons are read by name in the order Btha, Btyuq, Btno and compared with English yes, no
      // and cancel.
      for (const char* name : {"Btha", "Btyuq", "Btno"})
        buttons << dialog.findChild<QAbstractButton*>(QString::fromLatin1(name))->text();
      // Rejecting counts as not settled, so settleUnsavedChanges returns false.
      dialog.reject();
    });
    QVERIFY(!shell.window->fileCommands().settleUnsavedChanges());
    QCOMPARE(buttons, (QStringList{q(english.line(lines::kYes)), q(english.line(lines::kNo)),
                                   q(english.line(lines::kCancel))}));
    // The emptied question piece does not fall back to English: only the quoted file name and its
    // trailing space remain.
    QCOMPARE(question, QStringLiteral("\"maktab.jdn\" "));

    // A file that is no project: the message and its button.
    std::ofstream(shell.home.root() / "buzuq.jdn", std::ios::binary) << "this is not a project";
    // Without this, opening the file would first ask about unsaved changes, and that question
    // would take the handler queued for the error message.
    shell.app->project.setModified(false);
    Message said;
    shell.dialogs.answerNext([&](QDialog& dialog) {
      said = {dialog.windowTitle(), qobject_cast<CommonDialog*>(&dialog)->text(),
              dialog.findChild<QAbstractButton*>(QStringLiteral("Btok"))->text()};
      dialog.accept();
    });
    QVERIFY(!shell.window->fileCommands().openChosen(shell.home.path("buzuq.jdn")));
    QCOMPARE(said.ok, q(english.line(lines::kOk)));
    // Either error message is accepted; the test does not fix which one the loader gives for this
    // content.
    QVERIFY(said.text.startsWith(q(english.line(lines::kFileNotProjectFile))) ||
            said.text.startsWith(q(english.line(lines::kFileDamaged))));

    // Built from the current texts, where language 1 lacks nothing for these labels, so they are
    // compared with the English lines.
    AppearanceDialog appearance(shell.app->styles, shell.app->icons, shell.app->texts,
                                shell.window.get());
    QStringList labels;
    for (const QLabel* label : appearance.findChildren<QLabel*>()) labels << label->text();
    QVERIFY(labels.contains(q(english.line(lines::kStyleListLabel))));
    QCOMPARE(appearance.findChild<QGroupBox*>()->title(), q(english.line(lines::kIconSetLabel)));
  }

  // Qt's file dialog in the interface language: its own labels through Qt's translation, the
  // file type and the proposed name through the language files.
  void theFileDialogsSpeakTheInterfaceLanguage() {
    Shell shell(true, 4);
    DialogFileChooser chooser(shell.app->texts);
    struct Seen {
      QStringList filters;
      QString fileNameLabel;
      QString lookInLabel;
      QString fileName;
    };
    // Queues one handler that fills the given Seen. It captures by reference, so each Seen must
    // outlive its dialog call. A dialog that is not a QFileDialog leaves the fields empty.
    auto look = [&](Seen& seen) {
      shell.dialogs.answerNext([&seen](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (files != nullptr) {
          seen.filters = files->nameFilters();
          seen.fileNameLabel = files->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text();
          seen.lookInLabel = files->findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
          seen.fileName = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        }
        // Rejecting makes the chooser return an empty string, which each call checks.
        dialog.reject();
      });
    };
    const QString folder = q(shell.home.root().string());

    Seen english;
    look(english);
    QCOMPARE(chooser.fileToOpen(shell.window.get(), folder), QString());
    // A non-empty label is needed first; otherwise the later inequalities would prove nothing.
    QVERIFY(!english.fileNameLabel.isEmpty());

    shell.window->switchLanguage(3);
    const LanguageTable russianTexts = shipped(3);
    Seen russian;
    look(russian);
    QCOMPARE(chooser.fileToOpen(shell.window.get(), folder), QString());
    QCOMPARE(russian.filters,
             QStringList{q(russianTexts.line(lines::kProjectFileFilterName)) + " (*.jdn)"});
    QVERIFY(russian.fileNameLabel != english.fileNameLabel);
    QVERIFY(russian.lookInLabel != english.lookInLabel);
    // The Russian label must equal Qt's translation of the English one, which ties it to Qt's own
    // catalog rather than to a fixed string.
    QCOMPARE(russian.fileNameLabel,
             QCoreApplication::translate("QFileDialog", english.fileNameLabel.toUtf8()));
    Seen saving;
    look(saving);
    QCOMPARE(chooser.fileToSave(shell.window.get(), folder), QString());
    // The proposed save name comes from the language file, not from Qt.
    QCOMPARE(saving.fileName, q(russianTexts.line(lines::kProposedProjectFileName)));

    // Qt has its own texts for some languages only: without them they are its English ones, and
    // never those of the language before.
    shell.window->switchLanguage(1);
    Seen uzbek;
    look(uzbek);
    QCOMPARE(chooser.fileToOpen(shell.window.get(), folder), QString());
    // The label must not stay as it was under language 3.
    QVERIFY(uzbek.fileNameLabel != russian.fileNameLabel);
    // The file type still follows the language files, here language 1's line.
    QCOMPARE(uzbek.filters,
             QStringList{q(shipped(1).line(lines::kProjectFileFilterName)) + " (*.jdn)"});
    shell.window->switchLanguage(4);
    Seen englishAgain;
    look(englishAgain);
    QCOMPARE(chooser.fileToOpen(shell.window.get(), folder), QString());
    // Back in language 4, the label is exactly the first English one again.
    QCOMPARE(englishAgain.fileNameLabel, english.fileNameLabel);
  }
};

// QTEST_MAIN creates the application and runs each private slot. A slot ending in _data supplies
// the rows for the slot of the same name without it.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
