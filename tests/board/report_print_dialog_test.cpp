// Printing a ready report (the staff room's day list): its pages follow the paper chosen, OK
// writes the chosen target and opens it, and a failure says why and keeps the dialog.
#include "board/report_print_dialog.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include "board/page_preview.h"
#include "i18n/lines.h"
#include "print_desk_home.h"

namespace jadvalon::testing {
namespace {

// A day list of forty substitutions: more than one page of A4 standing up.
Report dayList() {
  Report report;
  report.title = "Almashtirishlar 12.12.2026";
  report.heading = report.title;
  ReportTable table;
  table.columnWidths = {40, 60, 80, 160, 160};
  ReportRow header;
  for (const char* text : {"No", "Dars", "Sinf", "Kelmagan", "O'rniga"})
    header.cells.push_back({CellKind::GreyLabel, {text}});
  table.headerRows.push_back(header);
  for (int i = 1; i <= 40; ++i) {
    ReportRow row;
    for (const std::string& text :
         {std::to_string(i), std::to_string(i % 7 + 1), std::to_string(5 + i % 6) + "-A",
          std::string("Karimova N."), std::string("Rahimov B.")})
      row.cells.push_back({CellKind::Body, {text}});
    table.bodyRows.push_back(row);
  }
  report.tables.push_back(table);
  return report;
}

class ReportPrintDialogTest : public QObject {
  Q_OBJECT

  struct Setup : PrintDeskHome {
    std::unique_ptr<ReportPrintDialog> dialog =
        std::make_unique<ReportPrintDialog>(t.prompter, texts, icons, desk(), dayList());
  };

 private slots:
  void thePagesFollowThePaper() {
    Setup s;
    QCOMPARE(s.dialog->windowTitle(), QStringLiteral("Almashtirishlar 12.12.2026"));
    // The whole width of the page in view.
    QCOMPARE(kPreviewZoomPercents[s.dialog->preview()->zoomStep()], 75);
    const std::size_t a4 = s.dialog->pages().pages.size();
    QVERIFY(a4 >= 1);
    s.dialog->findChild<QComboBox*>(QStringLiteral("cpaper"))->setCurrentIndex(1);
    QCOMPARE(s.dialog->pageSetup().paper, PaperSize::A3);
    QVERIFY(s.dialog->pages().pages.size() <= a4);
    s.dialog->findChild<QComboBox*>(QStringLiteral("corientation"))->setCurrentIndex(2);
    QVERIFY(s.dialog->pages().landscape);
  }

  void okWritesTheChosenTargetAndOpensIt() {
    struct Case {
      const char* button;
      const char* file;
      bool openWorks;
    };
    for (const Case c : {Case{"rbpdf", "html0.pdf", true}, Case{"rbword", "html0.docx", true},
                         Case{"rbexcel", "html0.xlsx", false}}) {
      Setup s;
      s.openWorks = c.openWorks;
      s.dialog->findChild<QRadioButton*>(QString::fromLatin1(c.button))->setChecked(true);
      s.dialog->accept();
      QVERIFY2(std::filesystem::exists(s.folder.temp() / c.file), c.file);
      QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
      QCOMPARE(s.opened.size(), std::size_t(1));
      QVERIFY(s.opened[0].toLocalFile().endsWith(QString::fromLatin1(c.file)));
      // Written but not opened: the user is told where the file is.
      QCOMPARE(s.t.prompter.messages.size(), std::size_t(c.openWorks ? 0 : 1));
      if (!c.openWorks)
        QVERIFY(s.t.prompter.messages[0].starts_with(s.t.texts.line(lines::kExportNotOpened)));
    }
  }

  void aFailedExportSaysWhyAndStays() {
    Setup s;
    std::filesystem::remove_all(s.folder.temp());
    s.dialog->accept();
    QCOMPARE(s.t.prompter.messages.size(), std::size_t(1));
    QVERIFY(s.t.prompter.messages[0].starts_with(s.t.texts.line(lines::kExportNotWritten) + ": "));
    QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
    QVERIFY(s.opened.empty());
    QVERIFY(!std::filesystem::exists(s.folder.temp()));
  }
};

}  // namespace
}  // namespace jadvalon::testing

QTEST_MAIN(jadvalon::testing::ReportPrintDialogTest)
#include "report_print_dialog_test.moc"
