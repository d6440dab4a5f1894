// The translation editor as a translator uses it: from the Settings menu, editing and writing a
// line, a folder that cannot be written, closing with edits, finding lines, and the grey English
// stand-in of an empty line.
#include "app/translation_editor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

#include "app/translation_cell_delegate.h"
#include "i18n/lines.h"
#include "shell_fixture.h"
#include "storage/file_bytes.h"

using namespace jadvalon;
using namespace jadvalon::testing;

namespace {

std::filesystem::path languageFile(const Shell& shell, int n) {
  return shell.home.root() / "sozlash" / "til" / (std::to_string(n) + ".til");
}

std::string fileText(const std::filesystem::path& path) {
  // A file that cannot be read yields the text "(unreadable)" instead of no value.
  return readFileBytes(path).bytes.value_or("(unreadable)");
}

// The lines of a file with their endings.
QList<QByteArray> rawLines(const std::string& text) {
  // Splitting on '\n' keeps each '\r'. A trailing newline leaves an empty last piece, which is
  // dropped, so "a\r\nb\r\n" gives "a\r" and "b\r".
  QList<QByteArray> lines = QByteArray::fromStdString(text).split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// An editor on the shell's language files, shown, as the menu opens it.
std::unique_ptr<TranslationEditor> openEditor(
    Shell& shell, const std::function<void(TranslationTexts&)>& edit = {}) {
  // The editor works on its own copy read from the folder, not on the program's texts. The edit
  // callback changes that copy before the editor is built on it.
  TranslationTexts working{LanguageFiles(shell.home.root() / "sozlash" / "til")};
  if (!working.open().ok) qFatal("the language files were not read");
  if (edit) edit(working);
  auto editor =
      std::make_unique<TranslationEditor>(std::move(working), shell.app->texts, shell.window.get());
  editor->show();
  return editor;
}

QTableWidget& gridOf(TranslationEditor& editor) {
  // Row r of the grid holds line r + 1; every test indexes it this way.
  return *editor.findChild<QTableWidget*>(QStringLiteral("lineGrid"));
}

int shownRows(QTableWidget& grid) {
  int shown = 0;
  // Counts the rows that neither the search nor the empty-line filter has hidden.
  for (int row = 0; row < grid.rowCount(); ++row) shown += grid.isRowHidden(row) ? 0 : 1;
  return shown;
}

}  // namespace

class TranslationEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // The menu item keeps its "..."; the window it opens is titled without them. Writing the
  // language in use relabels the open windows at once, and only the edited line of its file
  // changes.
  void savingTheLanguageInUseRelabelsTheProgram() {
    // Language 1 is the one in use, so editing target 1 edits the language the program shows.
    Shell shell(true, 1);
    auto* item = shell.window->findChild<QAction*>(QStringLiteral("translationEditorItem"));
    auto* appearance = shell.window->findChild<QAction*>(QStringLiteral("appearanceItem"));
    QVERIFY(item != nullptr && appearance != nullptr);
    QVERIFY(item->isEnabled());
    QCOMPARE(item->text(), QString::fromStdString(shell.line(lines::kMenuTranslationEditor)));
    QVERIFY(item->text().endsWith(QStringLiteral("...")));
    const std::string before = fileText(languageFile(shell, 1));

    QString title;
    // The editor runs as a modal dialog, so the driver answers it. The answer records the title,
    // edits the appearance line of language 1, then saves and closes from inside the editor's own
    // run.
    shell.dialogs.answerNext([&](QDialog& dialog) {
      auto* editor = qobject_cast<TranslationEditor*>(&dialog);
      if (editor == nullptr) return dialog.reject();
      title = editor->windowTitle();
      editor->setTargetLanguage(1);
      gridOf(*editor)
          .item(lines::kMenuAppearance - 1, TranslationEditor::kTargetColumn)
          ->setText(QStringLiteral("Koʻrinish va rasmlar"));
      editor->findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
      editor->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
    });
    // These two are queued behind the editor's answer and are taken, in order, by the question and
    // the message that the save opens.
    shell.dialogs.clickNext(QStringLiteral("Btha"));  // write the translation?
    shell.dialogs.clickNext(QStringLiteral("Btok"));  // written
    item->trigger();

    QVERIFY(shell.dialogs.allAnswered());
    QCOMPARE(shell.dialogs.unexpected, 0);
    QCOMPARE(title, shell.app->texts.title(lines::kMenuTranslationEditor));
    QVERIFY(!title.endsWith(QLatin1Char('.')));
    // The last dialog seen is the message that the translation was saved.
    QCOMPARE(shell.dialogs.seen.back().text,
             QString::fromStdString(shell.line(lines::kTranslationSaved)));
    // The menu item already shows the new text, with no restart.
    QCOMPARE(appearance->text(), QStringLiteral("Koʻrinish va rasmlar"));

    const auto oldLines = rawLines(before);
    const auto newLines = rawLines(fileText(languageFile(shell, 1)));
    // The written file keeps exactly 800 lines, each ending in '\r' before its '\n'. Every line
    // except the edited one is byte for byte as before.
    QCOMPARE(newLines.size(), 800);
    for (int i = 0; i < 800; ++i) {
      QVERIFY(newLines[i].endsWith('\r'));
      if (i != lines::kMenuAppearance - 1) QCOMPARE(newLines[i], oldLines[i]);
    }
    QCOMPARE(newLines[lines::kMenuAppearance - 1], QByteArray("Koʻrinish va rasmlar\r"));
  }

  void declinedSaveWritesNothing() {
    Shell shell(true, 1);
    const std::string before = fileText(languageFile(shell, 2));
    auto editor = openEditor(shell);
    gridOf(*editor).item(9, TranslationEditor::kTargetColumn)->setText(QStringLiteral("x"));
    // "No" answers the save question.
    shell.dialogs.clickNext(QStringLiteral("Btyuq"));
    editor->save();
    QCOMPARE(fileText(languageFile(shell, 2)), before);
    // After the refusal, the edit is still marked in the working copy.
    QVERIFY(editor->working().isEdited(2, 10));
  }

  // A folder that cannot be written says why; the edits stay in the window and the file as it
  // was.
  void aReadOnlyLanguageFolderKeepsTheEdits() {
    Shell shell(true, 1);
    const auto folder = shell.home.root() / "sozlash" / "til";
    const std::string before = fileText(languageFile(shell, 2));
    auto editor = openEditor(shell);
    QTableWidgetItem* cell = gridOf(*editor).item(4, TranslationEditor::kTargetColumn);
    cell->setText(QStringLiteral("tahrir"));
    using std::filesystem::perms;
    // The file is made read-only and the folder loses write permission, so the save cannot replace
    // or overwrite the file. Both permissions are restored before the checks, so the folder can be
    // removed afterwards.
    std::filesystem::permissions(languageFile(shell, 2), perms::owner_read);
    std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec);
    shell.dialogs.clickNext(QStringLiteral("Btha"));
    shell.dialogs.clickNext(QStringLiteral("Btok"));
    editor->save();
    std::filesystem::permissions(folder, perms::owner_all);
    std::filesystem::permissions(languageFile(shell, 2), perms::owner_read | perms::owner_write);

    QVERIFY(shell.dialogs.allAnswered());
    // The message starts with the not-written line and names the file.
    QVERIFY(shell.dialogs.seen.back().text.startsWith(
        QString::fromStdString(shell.line(lines::kTranslationNotWritten))));
    QVERIFY(shell.dialogs.seen.back().text.contains(QStringLiteral("2.til")));
    QCOMPARE(fileText(languageFile(shell, 2)), before);
    QCOMPARE(cell->text(), QStringLiteral("tahrir"));
    QVERIFY(editor->working().isEdited(2, 5));
  }

  // Closing with edits not written asks first; "no" keeps the window and the edits.
  void closingWithEditsAsksFirst() {
    Shell shell(true, 1);
    auto editor = openEditor(shell);
    auto* close = editor->findChild<QPushButton*>(QStringLiteral("closeButton"));
    gridOf(*editor).item(0, TranslationEditor::kTargetColumn)->setText(QStringLiteral("y"));
    shell.dialogs.clickNext(QStringLiteral("Btyuq"));
    // The first close gets "no" and the window stays open; the second gets "yes" and the window
    // closes.
    close->click();
    QVERIFY(editor->isVisible());
    QCOMPARE(shell.dialogs.seen.back().text,
             QString::fromStdString(shell.line(lines::kTranslationDiscardQuestion)));
    shell.dialogs.clickNext(QStringLiteral("Btha"));
    close->click();
    QVERIFY(!editor->isVisible());
    QVERIFY(shell.dialogs.allAnswered());
  }

  // Switching the target keeps the other language's edits in the working copy.
  void switchingTheTargetKeepsItsEdits() {
    Shell shell(true, 1);
    auto editor = openEditor(shell);
    QTableWidget& grid = gridOf(*editor);
    grid.item(149, TranslationEditor::kTargetColumn)->setText(QStringLiteral("uch"));
    auto* list = editor->findChild<QComboBox*>(QStringLiteral("languageList"));
    list->setCurrentIndex(2);
    QCOMPARE(editor->targetLanguage(), 3);
    QCOMPARE(grid.item(149, TranslationEditor::kTargetColumn)->text(),
             QString::fromStdString(editor->working().line(3, 150)));
    // Going back to language 2 brings the unsaved "uch" back from the working copy.
    list->setCurrentIndex(1);
    QCOMPARE(grid.item(149, TranslationEditor::kTargetColumn)->text(), QStringLiteral("uch"));
    // The target column header is language 2's name, the line after kLanguageNameFirst.
    QCOMPARE(grid.horizontalHeaderItem(TranslationEditor::kTargetColumn)->text(),
             QString::fromStdString(shell.line(lines::kLanguageNameFirst + 1)));
    shell.app->project.setModified(false);
    shell.dialogs.clickNext(QStringLiteral("Btha"));
    // The queued "yes" answers the question that reject asks about the unwritten edit.
    editor->reject();
  }

  // Search over the number, language 1, the target and the English stand-in; the filter of
  // empty lines; the mark of lines shown in English, never on an empty piece of a joined text.
  void findingAndMarkingTheLinesToTranslate() {
    Shell shell(true, 1);
    const int caption = lines::kMenuSave;
    const int piece = lines::kOverwriteQuestion;
    // The caption and the piece are emptied in language 2 before the editor is built.
    auto editor = openEditor(shell, [&](TranslationTexts& working) {
      working.setLine(2, caption, "");
      working.setLine(2, piece, "");
    });
    QTableWidget& grid = gridOf(*editor);
    const QString english = QString::fromStdString(editor->working().line(4, caption));
    QCOMPARE(grid.item(caption - 1, TranslationEditor::kTargetColumn)
                 ->data(TranslationCellDelegate::kEnglishRole)
                 .toString(),
             english);
    QVERIFY(grid.item(piece - 1, TranslationEditor::kTargetColumn)
                ->data(TranslationCellDelegate::kEnglishRole)
                .toString()
                .isEmpty());
    QVERIFY(grid.item(1, TranslationEditor::kTargetColumn)  // a translated line
                ->data(TranslationCellDelegate::kEnglishRole)
                .toString()
                .isEmpty());

    auto* search = editor->findChild<QLineEdit*>(QStringLiteral("searchBox"));
    auto* emptyOnly = editor->findChild<QCheckBox*>(QStringLiteral("emptyOnly"));
    struct Case {
      QString text;
      int row;  // a row that must show
    } cases[] = {
        {QStringLiteral("799"), 798},
        {QString::fromStdString(editor->working().line(1, lines::kMenuOpen)).toUpper(),
         lines::kMenuOpen - 1},
        {QString::fromStdString(editor->working().line(2, lines::kMenuExit)), lines::kMenuExit - 1},
        {english, caption - 1},
    };
    for (const Case& c : cases) {
      search->setText(c.text);
      QVERIFY2(!grid.isRowHidden(c.row), qPrintable(c.text));
      QVERIFY2(shownRows(grid) < 40, qPrintable(c.text));
    }
    search->clear();
    QCOMPARE(shownRows(grid), 800);

    emptyOnly->setChecked(true);
    int empty = 0;
    // With only empty lines shown, the count equals language 2's empty lines: the emptied caption
    // is shown and the translated Open line is hidden.
    for (int n = 1; n <= 800; ++n) empty += editor->working().line(2, n).empty() ? 1 : 0;
    QCOMPARE(shownRows(grid), empty);
    QVERIFY(!grid.isRowHidden(caption - 1));
    QVERIFY(grid.isRowHidden(lines::kMenuOpen - 1));
    shell.dialogs.clickNext(QStringLiteral("Btha"));
    editor->reject();
  }
};

// QTEST_MAIN makes the QApplication the shell's widgets need and runs each private slot as a test.
QTEST_MAIN(TranslationEditorTest)
#include "translation_editor_test.moc"
