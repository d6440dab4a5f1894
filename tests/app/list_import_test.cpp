// The spreadsheet commands of the File menu: the import preview shows what will happen and
// changes nothing until OK, Cancel leaves the project byte for byte, a file that is no
// workbook gets a message; the lists and the template are written as workbooks.
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>
#include <cstring>
#include <fstream>

#include "app/import_preview_dialog.h"
#include "app/list_import_commands.h"
#include "i18n/lines.h"
#include "import/workbook_reader.h"
#include "model/text_codec.h"
#include "shell_fixture.h"

using namespace jadvalon;
using namespace jadvalon::testing;

namespace {

class SpreadsheetChooser : public FileChooser {
 public:
  QString fileToOpen(QWidget*, const QString&) override { return {}; }
  QString fileToSave(QWidget*, const QString&) override { return {}; }
  QStringList spreadsheetsToOpen(QWidget*, const QString&) override { return open; }
  QString spreadsheetToSave(QWidget*, const QString& proposed) override {
    proposedSave = proposed;
    return save;
  }
  QStringList open;
  QString save;
  QString proposedSave;
};

// A project with one class, and two CSV sheets: the class again with another grade, a new
// teacher, a lesson naming a subject no sheet lists, and a refused row.
struct ImportShell {
  ImportShell() {
    shell.window->fileCommands().newProject();
    TSinf c{};
    storeText(c.name, "5-A");
    c.grade = 5;
    c.shift = 1;
    shell.app->project.append(c);
    shell.app->project.setModified(false);
    write("classes.csv", "Class,Grade\n5-A,7\n");
    write("lessons.csv",
          "Class;Subject;Teacher;Periods a week\n5-A;Algebra;Karimova;2,5\n5-A;Tarix;Karimova;x\n");
    auto owned = std::make_unique<SpreadsheetChooser>();
    chooser = owned.get();
    shell.app->files = std::move(owned);
    chooser->open = {path("classes.csv"), path("lessons.csv")};
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(shell.home.root() / name, std::ios::binary) << text;
  }
  QString path(const std::string& name) const { return shell.home.path(name); }
  ListImportCommands& commands() { return shell.window->listImportCommands(); }

  Shell shell;
  SpreadsheetChooser* chooser = nullptr;
};

// The rows of a section of the preview (added, created, matching, refused).
int sectionRows(ImportPreviewDialog& dialog, int section) {
  return dialog.tree()->topLevelItem(section)->data(0, Qt::UserRole).toInt();
}

}  // namespace

class ListImportTest : public QObject {
  Q_OBJECT

 private slots:
  void cancelLeavesTheProjectByteForByte() {
    ImportShell s;
    std::vector<std::uint8_t> before(s.shell.app->project.bytes(),
                                     s.shell.app->project.bytes() + kImageSize);
    std::vector<int> rows;
    s.commands().runPreview = [&](ImportPreviewDialog& dialog) {
      for (int section = 0; section < 4; ++section) rows.push_back(sectionRows(dialog, section));
      dialog.findChild<QRadioButton*>(QStringLiteral("importUpdate"))->setChecked(true);
      return static_cast<int>(QDialog::Rejected);
    };
    s.commands().importFromSpreadsheets();
    // Added: the lesson; created: Algebra and Karimova, which no sheet lists; matching: 5-A;
    // refused: the lesson of "x" hours.
    QCOMPARE(rows, (std::vector<int>{1, 2, 1, 1}));
    QVERIFY(std::memcmp(before.data(), s.shell.app->project.bytes(), kImageSize) == 0);
    QVERIFY(!s.shell.app->project.isModified());
  }

  void okAppliesTheChoiceAsOneChange() {
    ImportShell s;
    s.shell.dialogs.answerNext([](QDialog& dialog) {
      QCOMPARE(dialog.objectName(), QStringLiteral("importPreview"));
      dialog.findChild<QRadioButton*>(QStringLiteral("importUpdate"))->setChecked(true);
      dialog.findChild<QPushButton*>(QStringLiteral("Btok"))->click();
    });
    s.commands().importFromSpreadsheets();
    const TLoyiha& img = s.shell.app->project.image();
    QCOMPARE(int(img.classCount), 1);
    QCOMPARE(int(img.classes[1].grade), 7);
    QCOMPARE(int(img.lessonCount), 1);
    QCOMPARE(int(img.lessons[1].weeklyLoad), 5);
    QCOMPARE(loadText(img.teachers[1].name), std::string("Karimova"));
    QVERIFY(s.shell.app->project.isModified());
  }

  void aFileThatIsNoWorkbookIsToldAndNothingChanges() {
    ImportShell s;
    s.write("letter.xlsx", "Dear parents");
    s.chooser->open = {s.path("classes.csv"), s.path("letter.xlsx")};
    s.shell.dialogs.clickNext("Btok");
    s.commands().importFromSpreadsheets();
    QCOMPARE(static_cast<int>(s.shell.dialogs.seen.size()), 1);
    QVERIFY(s.shell.dialogs.seen[0].text.contains(QStringLiteral("letter.xlsx")));
    QVERIFY(s.shell.dialogs.seen[0].text.contains(
        QString::fromStdString(s.shell.line(lines::kImportNotAWorkbook))));
    QVERIFY(!s.shell.app->project.isModified());
  }

  void listsAndTemplateAreWrittenAsWorkbooks() {
    ImportShell s;
    s.chooser->save = s.path("lists.xlsx");
    s.commands().exportLists();
    WorkbookRead lists = readWorkbookFile(s.shell.home.root() / "lists.xlsx");
    QVERIFY(lists.ok());
    QCOMPARE(static_cast<int>(lists.workbook.sheets.size()), 5);
    QCOMPARE(QString::fromStdString(lists.workbook.sheets[0].rows.at(1).at(0).text),
             QStringLiteral("5-A"));

    s.chooser->save = s.path("template.xlsx");
    s.commands().saveImportTemplate();
    QVERIFY(s.chooser->proposedSave.endsWith(QStringLiteral("import-uz-latin.xlsx")));
    WorkbookRead sheets = readWorkbookFile(s.shell.home.root() / "template.xlsx");
    QVERIFY(sheets.ok());
    QCOMPARE(static_cast<int>(sheets.workbook.sheets.size()), 5);
    QVERIFY(!s.shell.app->project.isModified());
  }
};

QTEST_MAIN(ListImportTest)
#include "list_import_test.moc"
