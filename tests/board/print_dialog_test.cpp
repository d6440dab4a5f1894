// The print dialog: the coupling of its boxes, the three ways of choosing, the messages when
// nothing is chosen, the zoom steps and Ctrl+wheel, the pages of the preview, and OK writing
// the export of each target and opening it, or saying why not.
#include "board/print_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <fstream>
#include <optional>

#include "app/ui_texts.h"
#include "board/page_preview.h"
#include "i18n/lines.h"
#include "i18n/qt/icon_set.h"
#include "i18n/qt/path_text.h"
#include "model/test_support.h"
#include "print_desk_home.h"
#include "storage/program_folder.h"

namespace jadvalon::testing {
namespace {

// Each slot builds its own Setup, so no dialog, project or temp folder carries over from one case
// to the next.
class PrintDialogTest : public QObject {
  Q_OBJECT

  struct Setup : PrintDeskHome {
    // What the selection list answers next; nullopt is Cancel.
    std::optional<std::vector<int>> chooserAnswer;
    // The ticked ids the dialog handed the chooser on its last call, written by the chooser lambda
    // below.
    std::vector<int> chooserTicked;
    // Stays -1 until the chooser is called, so a test can tell whether the list was asked at all.
    int chooserBranch = -1;
    // Built in the constructor body, after the classes and lessons exist. Declared last, it is
    // destroyed before the base's folder and opened list that its desk lambda captures.
    std::unique_ptr<PrintDialog> dialog;

    Setup() {
      // The ids come out as 1, 2 and 3; allCurrentChosenAndTheBranchFilter expects the All
      // selection {1, 2, 3} in this order.
      const int a = t.addClass("5-A");
      const int b = t.addClass("6-B");
      const int c = t.addClass("7-V");
      // 6-B is in the second branch.
      t.project.edit().classes[2].branch = 1;
      const int maths = t.addSubject("Matematika");
      const int karimova = t.addTeacher("Karimova");
      const int rahimov = t.addTeacher("Rahimov");
      const int room = t.addRoom("Xona 12");
      // Karimova teaches both 5-A and 6-B and Rahimov teaches 7-V, all in the one room. This gives
      // each class, teacher and room a placement to print.
      t.project.appendPlacement(1, 1, 3, t.addLesson(a, maths, karimova, 2, {room}), room, 0);
      t.project.appendPlacement(1, 2, 3, t.addLesson(b, maths, karimova, 2, {room}), room, 0);
      t.project.appendPlacement(2, 1, 3, t.addLesson(c, maths, rahimov, 2, {room}), room, 0);
      // The chooser records the branch and the ticked ids it is given and returns chooserAnswer.
      // Tests script the Chosen list this way without showing it.
      dialog = std::make_unique<PrintDialog>(
          t.project, texts, icons,
          desk([this](ReportKind, int branch, const std::vector<int>& ticked) {
            chooserBranch = branch;
            chooserTicked = ticked;
            return chooserAnswer;
          }));
    }
    // Looks a child widget up by its objectName, the names such as "chshort1" that the dialog
    // gives its controls.
    template <typename T>
    T* find(const char* name) {
      return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    // Sorted, so comparisons do not depend on directory iteration order. directory_iterator throws
    // if the temp folder is missing.
    std::vector<std::string> tempFiles() const {
      std::vector<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(folder.temp()))
        names.push_back(entry.path().filename().string());
      std::sort(names.begin(), names.end());
      return names;
    }
  };

 private slots:
  void shortNamesAreTheDefaultOfOneTableForAll() {
    Setup s;
    auto shortBoxes = [&] {
      return std::vector<bool>{s.find<QCheckBox>("chshort1")->isChecked(),
                               s.find<QCheckBox>("chshort2")->isChecked(),
                               s.find<QCheckBox>("chshort3")->isChecked()};
    };
    // Reference states for the three short-name boxes chshort1, chshort2 and chshort3.
    const std::vector<bool> all(3, true), none(3, false);
    s.dialog->prepare(ReportKind::Classes, 1, PrintDialog::Selection::All);
    QCOMPARE(shortBoxes(), all);
    // options() follows the boxes: with all three ticked, the first and third short flags are set.
    QVERIFY(s.dialog->options().shortFirst && s.dialog->options().shortThird);
    s.find<QRadioButton>("rbseparate")->click();
    QCOMPARE(shortBoxes(), none);
    s.find<QRadioButton>("rbone")->click();
    QCOMPARE(shortBoxes(), all);
    // A box the user sets stays as set while the layout stays.
    s.find<QCheckBox>("chshort1")->click();
    s.find<QCheckBox>("chsecond")->click();
    QVERIFY(!s.find<QCheckBox>("chshort1")->isChecked());
    // One entity is printed in a table of its own.
    s.dialog->setSelection(PrintDialog::Selection::Current);
    QCOMPARE(shortBoxes(), none);
    QVERIFY(!s.dialog->options().shortFirst);
  }

  void secondAndThirdBoxesShowTheirOwnBoxes() {
    // separateOffered: chseparate appears once chsecond is ticked. timesAndApproval: chtimes and
    // chapproval appear once chthird is ticked. Rooms get neither.
    struct Case {
      ReportKind kind;
      bool separateOffered;
      bool timesAndApproval;
    };
    for (const Case c :
         {Case{ReportKind::Classes, true, true}, Case{ReportKind::Teachers, true, true},
          Case{ReportKind::Rooms, false, false}}) {
      Setup s;
      s.dialog->prepare(c.kind, 1, PrintDialog::Selection::All);
      auto* second = s.find<QCheckBox>("chsecond");
      auto* separate = s.find<QCheckBox>("chseparate");
      // The first text is always printed, so its box is ticked and cannot be changed.
      QVERIFY(s.find<QCheckBox>("chfirst")->isChecked());
      QVERIFY(!s.find<QCheckBox>("chfirst")->isEnabled());
      QVERIFY(s.find<QCheckBox>("chshort2")->isHidden());
      QVERIFY(separate->isHidden());
      second->setChecked(true);
      QVERIFY(!s.find<QCheckBox>("chshort2")->isHidden());
      QCOMPARE(!separate->isHidden(), c.separateOffered);
      // Ticked here so the next step can show that unticking chsecond also clears it.
      separate->setChecked(true);
      // Unticking the second text unticks and hides its own column.
      second->setChecked(false);
      QVERIFY(!separate->isChecked());
      QVERIFY(separate->isHidden());
      QVERIFY(s.find<QCheckBox>("chshort3")->isHidden());
      s.find<QCheckBox>("chthird")->setChecked(true);
      QVERIFY(!s.find<QCheckBox>("chshort3")->isHidden());
      QCOMPARE(!s.find<QCheckBox>("chtimes")->isHidden(), c.timesAndApproval);
      QCOMPARE(!s.find<QCheckBox>("chapproval")->isHidden(), c.timesAndApproval);
      // The branch filter cfilial shows only for classes, the one entity given a branch in Setup.
      QCOMPARE(!s.find<QComboBox>("cfilial")->isHidden(), c.kind == ReportKind::Classes);
    }
  }

  void allCurrentChosenAndTheBranchFilter() {
    Setup s;
    auto* names = s.find<QListWidget>("lbnames");
    auto* one = s.find<QRadioButton>("rbone");
    s.dialog->prepare(ReportKind::Classes, 1, PrintDialog::Selection::All);
    // All takes every class in table order, and the names list shows them in that order, so row 1
    // is 6-B.
    QCOMPARE(s.dialog->selection(), (std::vector<int>{1, 2, 3}));
    QCOMPARE(names->count(), 3);
    QCOMPARE(names->item(1)->text(), QStringLiteral("6-B"));
    // With three entities, the rbone/rbseparate pair is offered.
    QVERIFY(!one->parentWidget()->isHidden());
    // A branch selects all of its classes.
    s.dialog->setSelection(PrintDialog::Selection::Current);
    // Filter 2 moves the choice to All (rball) and leaves only 6-B, id 2, the class Setup put in
    // branch 1.
    s.dialog->setBranch(2);
    QCOMPARE(s.dialog->selection(), (std::vector<int>{2}));
    QVERIFY(s.find<QRadioButton>("rball")->isChecked());
    // With one entity the pair of layouts is not offered, and the report is one table.
    QVERIFY(one->parentWidget()->isHidden());
    // The current class of another branch than the filter's gives nothing.
    s.dialog->setSelection(PrintDialog::Selection::Current);
    QVERIFY(s.dialog->selection().empty());
    QCOMPARE(names->count(), 0);
    // Chosen: the list is asked with the branch and what is chosen; its answer in table order.
    s.dialog->setBranch(0);
    // The chooser answers out of order. The dialog sorts the answer into table order {1, 3} and
    // passes the filter and the current selection to the chooser.
    s.chooserAnswer = std::vector<int>{3, 1};
    s.dialog->setSelection(PrintDialog::Selection::Chosen);
    QCOMPARE(s.chooserBranch, 0);
    QCOMPARE(s.chooserTicked, (std::vector<int>{1, 2, 3}));
    QCOMPARE(s.dialog->selection(), (std::vector<int>{1, 3}));
    // Cancel keeps what was chosen.
    s.chooserAnswer.reset();
    s.dialog->setSelection(PrintDialog::Selection::Chosen);
    QCOMPARE(s.dialog->selection(), (std::vector<int>{1, 3}));
    QCOMPARE(names->item(1)->text(), QStringLiteral("7-V"));
  }

  // Id 0 with Current selects nothing, for each kind. OK shows that kind's message, stays
  // Rejected, opens nothing and writes no export beside temp.html.
  void okWithNothingChosenSaysSoAndStays() {
    struct Case {
      ReportKind kind;
      int line;
    };
    for (const Case c : {Case{ReportKind::Classes, lines::kPrintNoClassChosen},
                         Case{ReportKind::Teachers, lines::kPrintNoTeacherChosen},
                         Case{ReportKind::Rooms, lines::kPrintNoRoomChosen}}) {
      Setup s;
      s.dialog->prepare(c.kind, 0, PrintDialog::Selection::Current);
      s.dialog->accept();
      QCOMPARE(s.t.prompter.messages, std::vector<std::string>{s.t.texts.line(c.line)});
      // result() is still Rejected, because accept() returned without closing the dialog.
      QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
      QVERIFY(s.opened.empty());
      QCOMPARE(s.tempFiles(), std::vector<std::string>{"temp.html"});
    }
  }

  void zoomStepsButtonsAndCtrlWheel() {
    Setup s;
    s.dialog->prepare(ReportKind::Classes, 1, PrintDialog::Selection::All);
    PagePreview* preview = s.dialog->preview();
    // The preview starts at the 100 % step with a zoom factor of 1.0. spmax goes up one step to
    // 125 %.
    QCOMPARE(preview->zoomList()->currentText(), QStringLiteral("100 %"));
    QCOMPARE(preview->view()->zoomFactor(), 1.0);
    preview->findChild<QToolButton*>(QStringLiteral("spmax"))->click();
    QCOMPARE(preview->zoomList()->currentText(), QStringLiteral("125 %"));
    QCOMPARE(preview->view()->zoomFactor(), 1.25);
    // Twenty steps either way stop at the ends of the list: 400 % at the top and 10 % at the
    // bottom.
    for (int i = 0; i < 20; ++i) preview->zoomIn();
    QCOMPARE(preview->zoomList()->currentText(), QStringLiteral("400 %"));
    for (int i = 0; i < 20; ++i) preview->findChild<QToolButton*>(QStringLiteral("spmin"))->click();
    QCOMPARE(preview->zoomList()->currentText(), QStringLiteral("10 %"));
    preview->findChild<QToolButton*>(QStringLiteral("sp100p"))->click();
    QCOMPARE(preview->zoomStep(), kPreviewDefaultZoom);
    // Ctrl with the wheel up zooms in, down zooms out; the wheel alone scrolls.
    auto wheel = [](QWidget* target, int delta, Qt::KeyboardModifiers modifiers) {
      QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(),
                        QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
      QApplication::sendEvent(target, &event);
    };
    // Sent to the dialog itself, Ctrl+wheel still reaches the preview and moves it one step up.
    wheel(s.dialog.get(), 120, Qt::ControlModifier);
    QCOMPARE(preview->zoomStep(), kPreviewDefaultZoom + 1);
    // The viewport of the QGraphicsView inside the preview widget is where wheel events over the
    // pages arrive. Two notches down from default+1 give default-1.
    QWidget* pages = preview->view()->findChild<QGraphicsView*>()->viewport();
    wheel(pages, -120, Qt::ControlModifier);
    wheel(pages, -120, Qt::ControlModifier);
    QCOMPARE(preview->zoomStep(), kPreviewDefaultZoom - 1);
    // Without Ctrl, the wheel scrolls and leaves the zoom step alone.
    wheel(pages, -120, Qt::NoModifier);
    QCOMPARE(preview->zoomStep(), kPreviewDefaultZoom - 1);
    // A new preview starts at 100 % again.
    s.find<QCheckBox>("chsecond")->setChecked(true);
    QCOMPARE(preview->zoomStep(), kPreviewDefaultZoom);
  }

  void previewShowsOnePagePerClassInTheSeparateLayout() {
    Setup s;
    s.dialog->prepare(ReportKind::Classes, 1, PrintDialog::Selection::All);
    s.find<QRadioButton>("rbseparate")->setChecked(true);
    // Separate layout: one page per class, three in all, and the preview view shows the same
    // count. Back to one table gives one page.
    QCOMPARE(s.dialog->pages().pages.size(), std::size_t(3));
    QCOMPARE(s.dialog->preview()->view()->pageCount(), 3);
    s.find<QRadioButton>("rbone")->setChecked(true);
    QCOMPARE(s.dialog->preview()->view()->pageCount(), 1);
    // Landscape on A3 when asked.
    s.find<QComboBox>("cpaper")->setCurrentIndex(1);
    s.find<QComboBox>("corientation")->setCurrentIndex(2);
    QVERIFY(s.dialog->pages().landscape);
    QCOMPARE(s.dialog->pages().pages.front().size.toSize(), QSize(1191, 842));
  }

  void okWritesTheNumberedExportOfEachTargetAndOpensIt() {
    struct Case {
      // target is the radio button to tick, file is the export expected in temp, and start is its
      // leading bytes: "PK" for the zip-based docx and xlsx, "%PDF-" for PDF.
      const char* target;
      const char* file;
      const char* start;
    };
    for (const Case c : {Case{"rbword", "html0.docx", "PK"}, Case{"rbexcel", "html0.xlsx", "PK"},
                         Case{"rbpdf", "html0.pdf", "%PDF-"}}) {
      Setup s;
      s.dialog->prepare(ReportKind::Teachers, 1, PrintDialog::Selection::All);
      s.find<QRadioButton>(c.target)->setChecked(true);
      s.dialog->accept();
      QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
      QVERIFY(s.t.prompter.messages.empty());
      // OK leaves the html0.html source, the export and temp.html. The list is sorted to match
      // tempFiles().
      std::vector<std::string> written{"html0.html", c.file, "temp.html"};
      std::sort(written.begin(), written.end());
      QCOMPARE(s.tempFiles(), written);
      QCOMPARE(s.opened.size(), std::size_t(1));
      // The single opened URL, turned into a filesystem path, must be the export file in temp.
      QCOMPARE(pathFromQString(s.opened[0].toLocalFile()), s.folder.temp() / c.file);
      std::ifstream in(s.folder.temp() / c.file, std::ios::binary);
      // Five bytes are read into a zero-filled string, so a shorter file still compares and simply
      // fails starts_with.
      std::string head(5, '\0');
      in.read(head.data(), 5);
      QVERIFY(head.starts_with(c.start));
    }
  }

  // openWorks false makes the desk's opener fail. With no target ticked, the rooms report is
  // written as html0.xlsx, and that file stays on disk.
  void aFileNoProgramOpensIsSaidAndKept() {
    Setup s;
    s.openWorks = false;
    s.dialog->prepare(ReportKind::Rooms, 1, PrintDialog::Selection::All);
    s.dialog->accept();
    QCOMPARE(s.t.prompter.messages.size(), std::size_t(1));
    // The message begins with the not-opened line, followed by further text.
    QVERIFY(s.t.prompter.messages[0].starts_with(s.t.texts.line(lines::kExportNotOpened)));
    QVERIFY(std::filesystem::exists(s.folder.temp() / "html0.xlsx"));
  }

  void aFailedExportSaysWhyLeavesNothingAndStays() {
    Setup s;
    s.dialog->prepare(ReportKind::Classes, 1, PrintDialog::Selection::All);
    // With the temp folder gone, writing fails. The message is the not-written line, then ": " and
    // the reason.
    std::filesystem::remove_all(s.folder.temp());
    s.dialog->accept();
    QCOMPARE(s.t.prompter.messages.size(), std::size_t(1));
    QVERIFY(s.t.prompter.messages[0].starts_with(s.t.texts.line(lines::kExportNotWritten) + ": "));
    QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
    // The failed export does not recreate the temp folder, and nothing is opened.
    QVERIFY(!std::filesystem::exists(s.folder.temp()));
    QVERIFY(s.opened.empty());
  }
};

}  // namespace
}  // namespace jadvalon::testing

// QTEST_MAIN creates the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(jadvalon::testing::PrintDialogTest)
#include "print_dialog_test.moc"
