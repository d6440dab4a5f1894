// The selection dialog and the dialogs that use it: the shift, branch, daily-maximum,
// difficulty and method-day dialogs of the lists' hot spots with their bulk buttons, and the
// copy buttons of the availability dialog. A bulk change is one modification of the project;
// Cancel or No leaves it as it was, and copies made before a Cancel stay.
#include <QCheckBox>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include "entry/availability_grid.h"
#include "entry/tf_tanlov.h"
#include "entry_fixture.h"

namespace jadvalon::testing {
namespace {

// A point on the right end of a cell, where its arrow or picture is.
QPoint rightEnd(EntityListGrid& grid, int row, int column) {
  // The cell is scrolled into view before its rectangle is taken, so the point lands inside the
  // viewport where clickRightEnd sends it. The point sits 6 pixels in from the right edge, at
  // mid-height.
  grid.scrollToCell(row, column);
  const QRect cell = grid.cellRect(row, column);
  return QPoint(cell.right() - 6, cell.center().y());
}

void clickRightEnd(EntityListGrid& grid, int row, int column) {
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, rightEnd(grid, row, column));
}

// QVERIFY2 carries the button name into the failure report. On failure it returns from this helper
// only, and nothing is clicked.
void clickButton(QDialog& dialog, const char* name) {
  QAbstractButton* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
  QVERIFY2(button != nullptr, name);
  button->click();
}

// Answers the selection dialog: ticks the entries (0-based) and presses OK.
DialogDriver::Answer tickAndConfirm(std::vector<int> entries) {
  // Entries are 0-based indexes into the selection list, so entry 1 is the second record.
  // qobject_cast makes sure the dialog really is the selection dialog before anything is ticked.
  return [entries](QDialog& dialog) {
    auto* selection = qobject_cast<TFtanlov*>(&dialog);
    QVERIFY(selection != nullptr);
    for (const int e : entries) selection->toggle(e);
    clickButton(dialog, "Btok");
  };
}

// Answers a dialog with `first`, then (once the bulk button's dialogs are done) presses `last`.
DialogDriver::Answer pressBulkThen(const char* bulk, const char* last,
                                   std::function<void(QDialog&)> first = {}) {
  // The order matters. first sets the value, the bulk button then opens the selection dialog and
  // the question, which use the next queued answer and the prompter, and only then does last close
  // this dialog. Because the bulk change has already happened, pressing btno here cancels only the
  // edited record.
  return [=](QDialog& dialog) {
    if (first) first(dialog);
    clickButton(dialog, bulk);
    clickButton(dialog, last);
  };
}

}  // namespace

class BulkDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void theSelectionDialogTicksCountsAndHandsBackOnlyOnOk() {
    EntryFixture f;
    for (const char* name : {"Aliyev", "Botirov", "Valiyev"}) f.t.addTeacher(name);
    SelectionList list = selectionOf(f.project(), f.texts, Table::Teachers);
    QCOMPARE(list.title, f.texts.text(lines::kSelectionTeachersTitle));
    QCOMPARE(list.nameHeader, f.texts.text(lines::kTeacherListHeaderName));
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.tickedCount(), 0);
    // The total label reads as the total line, a space, the count, a space and the unit line.
    const QString unit = QLatin1Char(' ') + f.texts.text(lines::kTotalItemsUnit);
    const QString total = f.texts.text(lines::kTotalLabel) + QLatin1Char(' ');
    {
      TFtanlov dialog(f.texts, f.icons, list, &f.window);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      SelectionGrid* zc = dialog.listGrid();
      // A click on the second row ticks Botirov; the right grid shows only him.
      QTest::mouseClick(zc->viewport(), Qt::LeftButton, {}, zc->cellRect(2, 0).center());
      QVERIFY(dialog.shown().ticked(1));
      QCOMPARE(dialog.tickedGrid()->shownEntries(), std::vector<int>{1});
      QCOMPARE(dialog.totalLabel()->text(), total + "1" + unit);
      // sp_hungga ticks every entry and sp_hchapga clears them all, as the shown entries and the
      // totals confirm.
      dialog.findChild<QToolButton*>(QStringLiteral("sp_hungga"))->click();
      QCOMPARE(dialog.tickedGrid()->shownEntries(), (std::vector<int>{0, 1, 2}));
      QCOMPARE(dialog.totalLabel()->text(), total + "3" + unit);
      dialog.findChild<QToolButton*>(QStringLiteral("sp_hchapga"))->click();
      QVERIFY(dialog.tickedGrid()->shownEntries().empty());
      QCOMPARE(dialog.totalLabel()->text(), total + "0" + unit);
      dialog.toggle(2);
      // Entry 2 is ticked and then the dialog is rejected; the check after the block shows the
      // list received nothing.
      dialog.reject();
    }
    QCOMPARE(list.tickedCount(), 0);  // Cancel hands nothing back
    {
      TFtanlov dialog(f.texts, f.icons, list, &f.window);
      dialog.toggle(0);
      dialog.toggle(2);
      dialog.accept();
    }
    // Accept hands back the ids of entries 0 and 2 in list order.
    QCOMPARE(list.tickedIds(), (std::vector<int>{list.entries[0].id, list.entries[2].id}));
  }

  void theWheelScrollsFourRows() {
    EntryFixture f;
    for (int i = 1; i <= 60; ++i) f.t.addSubject("Fan " + std::to_string(i));
    SelectionList list = selectionOf(f.project(), f.texts, Table::Subjects);
    TFtanlov dialog(f.texts, f.icons, list, &f.window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SelectionGrid* zc = dialog.listGrid();
    const QPointF at = zc->viewport()->rect().center();
    QWheelEvent wheel(at, zc->viewport()->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(zc->viewport(), &wheel);
    // One wheel notch down scrolls four rows, so row 5's top now sits right under the header.
    QCOMPARE(zc->cellRect(5, 0).top(), zc->headerHeight());
  }

  void listFillersByTableAndBranch() {
    EntryFixture f;
    const int a = f.t.addClass("5-A");
    f.t.addClass("5-B");
    const int c = f.t.addClass("6-A");
    {
      // Only classes a and c, in slots 1 and 3, get branch 2, so the branch filler must return
      // exactly those two, with 6-A second at slot 3.
      auto edit = f.project().scopedEdit(change::RecordsChanged{Table::Classes, {a, c}});
      edit.image().classes[1].branch = 2;
      edit.image().classes[3].branch = 2;
    }
    const SelectionList branch = selectionOfBranch(f.project(), f.texts, 2);
    QCOMPARE(branch.count(), 2);
    QCOMPARE(branch.entries[1].name, QStringLiteral("6-A"));
    QCOMPARE(branch.entries[1].slot, 3);
    QCOMPARE(branch.title, f.texts.text(lines::kSelectionClassesTitle));
    struct Case {
      Table table;
      int title;
      int shortHeader;
    };
    for (const Case& k :
         {Case{Table::Subjects, lines::kSelectionSubjectsTitle, lines::kSubjectListHeaderShortName},
          Case{Table::Rooms, lines::kSelectionRoomsTitle, lines::kRoomListHeaderShortName},
          Case{Table::Classes, lines::kSelectionClassesTitle, lines::kClassListHeaderShortName}}) {
      const SelectionList list = selectionOf(f.project(), f.texts, k.table);
      QCOMPARE(list.title, f.texts.text(k.title));
      QCOMPARE(list.shortNameHeader, f.texts.text(k.shortHeader));
      // Each table filler lists one entry per record of its table.
      QCOMPARE(list.count(), f.project().count(k.table));
    }
  }

  // The class list's shift arrow: the dialog's bulk button gives the chosen shift with its
  // template to the ticked classes at once, counted over the working days only.
  void bulkShiftCountsOnlyTheWorkingDays() {
    EntryFixture f;
    f.project().setWorkingDays(5);
    f.project().setShift(2, 3, 5);
    for (const char* name : {"5-A", "5-B", "6-A"}) f.t.addClass(name);
    // A template with day 6 usable: those cells must not be counted.
    f.project().edit().header.shifts[1].grid[5][3] = 1;
    f.show();
    f.project().setModified(false);
    const std::vector<std::uint8_t> before = f.bytes();
    // Rd1 picks shift 2, as the stored shift of slots 2 and 3 shows below.
    auto chooseShift2 = [](QDialog& dialog) { clickButton(dialog, "Rd1"); };

    // No to the question: nothing changes.
    f.t.prompter.answer = false;
    f.dialogs.answerNext(pressBulkThen("b1", "btno", chooseShift2));
    f.dialogs.answerNext(tickAndConfirm({1, 2}));
    // The click on the right end of row 1's shift cell opens the shift dialog. The first queued
    // answer drives it, and the second answers the selection dialog that b1 opens.
    clickRightEnd(*f.tab->grid(), 1, column::kShift);
    f.waitForDialogs();
    QCOMPARE(f.t.prompter.questions.back(), f.t.texts.line(lines::kBulkShiftQuestion));
    QVERIFY(f.bytes() == before);
    QVERIFY(!f.project().isModified());

    f.t.prompter.answer = true;
    f.dialogs.answerNext(pressBulkThen("b1", "btno", chooseShift2));
    f.dialogs.answerNext(tickAndConfirm({1, 2}));
    clickRightEnd(*f.tab->grid(), 1, column::kShift);
    f.waitForDialogs();
    QVERIFY(f.project().isModified());
    // Entries 1 and 2 are slots 2 and 3. Slot 1's own dialog ended with btno, so it keeps shift 1.
    QCOMPARE(f.image().classes[1].shift, 1);  // the dialog's own class was cancelled
    for (int slot : {2, 3}) {
      const TSinf& schoolClass = f.image().classes[slot];
      QCOMPARE(schoolClass.shift, 2);
      // The template grid is copied byte for byte, and that includes the usable day-6 cell.
      // availableCount still comes to 5 * 5 because that cell is outside the working week.
      QVERIFY(std::memcmp(schoolClass.grid, f.image().header.shifts[1].grid, sizeof(Grid)) == 0);
      QCOMPARE(schoolClass.availableCount, 5 * 5);
    }
    // The painter shows the new shift, so the list's display follows the bulk change.
    QCOMPARE(f.tab->grid()->cellPainter().text(ListKind::Classes, 3, column::kShift),
             QStringLiteral("2"));
  }

  void bulkBranchAndTheDialogsOwnClass() {
    EntryFixture f;
    for (const char* name : {"5-A", "5-B", "6-A"}) f.t.addClass(name);
    f.show();
    // Rd3 gives branch 3. Entry 2 (slot 3) is ticked, and Btok also stores branch 3 in slot 1
    // itself, while slot 2 stays at 0.
    f.dialogs.answerNext(pressBulkThen("b1", "Btok", [](QDialog& d) { clickButton(d, "Rd3"); }));
    f.dialogs.answerNext(tickAndConfirm({2}));
    clickRightEnd(*f.tab->grid(), 1, column::kBranch);
    f.waitForDialogs();
    QCOMPARE(f.t.prompter.questions.back(), f.t.texts.line(lines::kBulkBranchQuestion));
    QCOMPARE(f.image().classes[1].branch, 3);
    QCOMPARE(f.image().classes[2].branch, 0);
    QCOMPARE(f.image().classes[3].branch, 3);
    // Cancel in the selection dialog asks nothing and changes nothing.
    f.project().setModified(false);
    const std::vector<std::uint8_t> before = f.bytes();
    const std::size_t asked = f.t.prompter.questions.size();
    f.dialogs.answerNext(pressBulkThen("b1", "btno", [](QDialog& d) { clickButton(d, "Rd1"); }));
    // Cancelling the selection dialog comes before the question, so nothing is asked and nothing
    // changes.
    f.dialogs.clickNext(QStringLiteral("btno"));
    clickRightEnd(*f.tab->grid(), 2, column::kBranch);
    f.waitForDialogs();
    QCOMPARE(f.t.prompter.questions.size(), asked);
    QVERIFY(f.bytes() == before);
    QVERIFY(!f.project().isModified());
  }

  void dailyMaximumOfOneTeacherAndOfTheTicked() {
    EntryFixture f;
    f.t.addTeacher("Aliyev", 6);
    f.t.addTeacher("Botirov", 5);
    f.t.addTeacher("Valiyev", 0);  // no cap: kept when OK is pressed without a change
    f.show();
    f.tab->showList(ListKind::Teachers);
    auto raiseTwice = [](QDialog& dialog) {
      auto* box = dialog.findChild<QSpinBox*>(QStringLiteral("Upmax"));
      QTest::keyClick(box, Qt::Key_Up);
      QTest::keyClick(box, Qt::Key_Up);
    };
    QString title;
    f.dialogs.answerNext([&](QDialog& dialog) {
      title = dialog.windowTitle();
      pressBulkThen("b1", "Btok", raiseTwice)(dialog);
    });
    f.dialogs.answerNext(tickAndConfirm({1}));
    clickRightEnd(*f.tab->grid(), 1, column::kDailyMaximum);
    f.waitForDialogs();
    QCOMPARE(title, f.texts.text(lines::kDailyMaximumDialogTitle) + "Aliyev (Aliyev)");
    QCOMPARE(f.t.prompter.questions.back(), f.t.texts.line(lines::kDailyMaximumBulkQuestion));
    // Two Up presses raise Aliyev's 6 to 8. Ticking entry 1 gives Botirov 8 as well, and Valiyev,
    // who was not ticked, keeps 0.
    QCOMPARE(f.image().teachers[1].dailyMaximum, 8);
    QCOMPARE(f.image().teachers[2].dailyMaximum, 8);
    QCOMPARE(f.image().teachers[3].dailyMaximum, 0);
    f.project().setModified(false);
    const std::vector<std::uint8_t> before = f.bytes();
    // Valiyev's dialog is confirmed with no change, so his 0 (no cap) stays and the project is not
    // marked modified.
    f.dialogs.clickNext(QStringLiteral("Btok"));
    clickRightEnd(*f.tab->grid(), 3, column::kDailyMaximum);
    f.waitForDialogs();
    QVERIFY(f.bytes() == before);
    QVERIFY(!f.project().isModified());
  }

  // Copies of the difficulty weights are made at once and stay after Cancel; the edited
  // subject keeps its weights.
  void difficultyCopiesSurviveCancel() {
    EntryFixture f;
    for (const char* name : {"Fizika", "Kimyo", "Tarix", "Musiqa"}) f.t.addSubject(name);
    f.show();
    f.tab->showList(ListKind::Subjects);
    // Uogir goes up from 5 to 6 and b2 copies the weights to entries 1 to 3. The subject's own
    // dialog is then cancelled.
    f.dialogs.answerNext(pressBulkThen("b2", "btno", [](QDialog& dialog) {
      QTest::keyClick(dialog.findChild<QSpinBox*>(QStringLiteral("Uogir")), Qt::Key_Up);
    }));
    f.dialogs.answerNext(tickAndConfirm({1, 2, 3}));
    clickRightEnd(*f.tab->grid(), 1, column::kDifficulty);
    f.waitForDialogs();
    QCOMPARE(f.t.prompter.questions.back(), f.t.texts.line(lines::kCopyDifficultyQuestion));
    // The edited subject keeps 5, but slots 2 to 4 hold 6 in the difficulty and in all seven
    // bands, and the project is marked modified.
    QCOMPARE(f.image().subjects[1].difficulty, 5);
    for (int slot : {2, 3, 4}) {
      QCOMPARE(f.image().subjects[slot].difficulty, 6);
      for (int b = 0; b < 7; ++b) QCOMPARE(f.image().subjects[slot].difficultyBand[b], 6);
    }
    QVERIFY(f.project().isModified());
    // OK stores into the subject itself.
    f.dialogs.answerNext([](QDialog& dialog) {
      // Pressing Down on the u6 box lowers band 2 to 4, one below the default 5. The subject's
      // overall difficulty is not changed.
      auto* band = dialog.findChild<QSpinBox*>(QStringLiteral("u6"));
      QTest::keyClick(band, Qt::Key_Down);
      clickButton(dialog, "Btok");
    });
    clickRightEnd(*f.tab->grid(), 1, column::kDifficulty);
    f.waitForDialogs();
    QCOMPARE(f.image().subjects[1].difficultyBand[2], 4);
    QCOMPARE(f.image().subjects[1].difficulty, 5);
  }

  void methodDaysCopiedToFiveTeachers() {
    EntryFixture f;
    for (int i = 1; i <= 6; ++i) f.t.addTeacher("T" + std::to_string(i));
    f.show();
    f.tab->showList(ListKind::Teachers);
    auto tickWednesday = [](QDialog& dialog) {
      dialog.findChild<QCheckBox*>(QStringLiteral("chch"))->click();
    };
    // The checkbox sets methodDays[2]. The copy reaches entries 1 to 5 (slots 2 to 6), and Btok
    // stores it in slot 1, so all six teachers have it.
    f.dialogs.answerNext(pressBulkThen("b1", "Btok", tickWednesday));
    f.dialogs.answerNext(tickAndConfirm({1, 2, 3, 4, 5}));
    clickRightEnd(*f.tab->grid(), 1, column::kMethodDays);
    f.waitForDialogs();
    QCOMPARE(f.t.prompter.questions.back(), f.t.texts.line(lines::kCopyMethodDaysQuestion));
    for (int slot = 1; slot <= 6; ++slot) {
      QCOMPARE(f.image().teachers[slot].methodDays[2], 1);
      QCOMPARE(f.image().teachers[slot].methodDays[1], 0);
    }
    // Unticking and Cancel leave the teacher as it was.
    f.project().setModified(false);
    const std::vector<std::uint8_t> before = f.bytes();
    // Slot 2 already has the day ticked, so this click unticks it. btno then throws the edit away.
    f.dialogs.answerNext([&](QDialog& dialog) {
      tickWednesday(dialog);
      clickButton(dialog, "btno");
    });
    clickRightEnd(*f.tab->grid(), 2, column::kMethodDays);
    f.waitForDialogs();
    QVERIFY(f.bytes() == before);
    QVERIFY(!f.project().isModified());
  }

  void availabilityCopiedToThreeClassesSurvivesCancel() {
    EntryFixture f;
    f.project().setWorkingDays(6);
    for (const char* name : {"5-A", "5-B", "6-A", "7-A"}) f.t.addClass(name);
    f.show();
    auto blockFirstCell = [](QDialog& dialog) {
      auto* grid = dialog.findChild<AvailabilityGrid*>();
      QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(1, 1).center());
    };
    const TSinf first = f.image().classes[1];
    // No to the question: the project stays as it was.
    f.project().setModified(false);
    const std::vector<std::uint8_t> before = f.bytes();
    f.t.prompter.answer = false;
    // The dialog edits the current class, slot 1. blockFirstCell toggles its first cell before
    // copyToClasses copies the grid to the three ticked classes.
    f.dialogs.answerNext(pressBulkThen("copyToClasses", "btno", blockFirstCell));
    f.dialogs.answerNext(tickAndConfirm({1, 2, 3}));
    f.tab->editAvailability();
    f.waitForDialogs();
    QCOMPARE(f.t.prompter.questions.back(),
             f.t.texts.line(lines::kCopyAvailabilityToClassesQuestion));
    QVERIFY(f.bytes() == before);

    f.t.prompter.answer = true;
    f.dialogs.answerNext(pressBulkThen("copyToClasses", "btno", blockFirstCell));
    f.dialogs.answerNext(tickAndConfirm({1, 2, 3}));
    f.tab->editAvailability();
    f.waitForDialogs();
    // Slot 1 is unchanged in every byte because its own dialog was cancelled.
    QVERIFY(std::memcmp(&f.image().classes[1], &first, sizeof(TSinf)) == 0);
    // The first cell toggled: blocked where it was usable, usable where it was blocked.
    const int toggled = first.grid[0][0] != 0 ? 0 : 1;
    for (int slot : {2, 3, 4}) {
      QCOMPARE(f.image().classes[slot].grid[0][0], toggled);
      // Each copy differs from slot 1's grid only in the toggled cell. For example, a usable first
      // cell becomes blocked and the count drops by one.
      QCOMPARE(f.image().classes[slot].availableCount,
               countAvailable(first.grid) + (toggled != 0 ? 1 : -1));
    }
    QVERIFY(f.project().isModified());
  }
};

}  // namespace jadvalon::testing

QTEST_MAIN(jadvalon::testing::BulkDialogsTest)
#include "bulk_dialogs_test.moc"
