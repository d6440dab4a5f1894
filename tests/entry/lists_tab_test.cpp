// The lists tab at work: the grid follows the project's changes, the search box, deleting a
// range, moving at the ends, full tables, hot spots, and editors cancelled after changes.
#include <QTest>

#include "entry/availability_grid.h"
#include "entry/tf_uqituvchi.h"
#include "entry_fixture.h"

namespace jadvalon::testing {
namespace {

// The tool-strip buttons not hidden, by their names, in strip order.
QStringList shownStripButtons(ListsTab& tab) {
  // Collects the names of the strip's direct child buttons that are not hidden, in strip order.
  // isHidden reflects an explicit hide rather than on-screen visibility, so the result holds even
  // when the strip itself is not shown. Buttons nested deeper than the strip's own children are
  // skipped.
  QStringList shown;
  for (QToolButton* button : tab.findChild<QWidget*>(QStringLiteral("toolStrip"))
                                 ->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
    if (!button->isHidden()) shown << button->objectName();
  return shown;
}

// Scrolls the cell into view before taking its rectangle, so the returned centre is a point inside
// the viewport where a simulated click can land.
QPoint cellCentre(EntityListGrid& grid, int row, int column) {
  grid.scrollToCell(row, column);
  return grid.cellRect(row, column).center();
}

}  // namespace

// Each private slot builds its own EntryFixture, so no project state carries over from one test to
// the next.
class ListsTabTest : public QObject {
  Q_OBJECT

 private slots:
  void theListFollowsTheProjectWhoeverChangesIt() {
    EntryFixture f;
    f.show();
    // A fresh project shows an empty grid. Each class added through the fixture's helper raises
    // the row count without any explicit refresh.
    QCOMPARE(f.tab->grid()->dataRowCount(), 0);
    const int c = f.t.addClass("5-A");
    f.t.addClass("6-A");
    QCOMPARE(f.tab->grid()->dataRowCount(), 2);
    QCOMPARE(f.tab->totalLabel()->text(),
             f.texts.text(lines::kTotalLabel) + " 2 " + f.texts.text(lines::kTotalItemsUnit));
    // A lesson added elsewhere shows as the class's load when the list refills.
    const int s = f.t.addSubject("Matematika");
    const int t = f.t.addTeacher("Karimov A.");
    // Records the lesson with 9 half-units, which the next line reads back as the class's load.
    f.t.addLesson(c, s, t, 9);
    // 9 half-units are four and a half hours, with the language's decimal separator.
    const QString load = f.tab->grid()->cellPainter().text(ListKind::Classes, 1, column::kLoad);
    // The load is checked only by shape, a 4, one separator character and a 5, so the test passes
    // under either decimal separator the language may use.
    QCOMPARE(load.size(), 3);
    QVERIFY(load.startsWith(QLatin1Char('4')) && load.endsWith(QLatin1Char('5')));
    // The class is removed straight through the project rather than through the tab, and the grid
    // still drops to one row.
    f.project().remove(Table::Classes, c);
    QCOMPARE(f.tab->grid()->dataRowCount(), 1);
    // Each list remembers its row.
    f.tab->showList(ListKind::Teachers);
    QCOMPARE(f.tab->grid()->dataRowCount(), 1);
    f.tab->showList(ListKind::Classes);
    // After switching away and back, the classes list returns to the row it had before instead of
    // resetting.
    QCOMPARE(f.tab->grid()->currentRow(), 1);
  }

  void searchGoesOnWithEnterAndSaysWhenNothingMatches() {
    EntryFixture f;
    for (const char* name : {"5-A", "6-B", "5-V"}) f.t.addClass(name);
    f.show();
    QLineEdit* box = f.tab->searchBox();
    box->setFocus();
    // Typing "5-" matches 5-A in row 1 and 5-V in row 3. The first match becomes current at once.
    QTest::keyClicks(box, QStringLiteral("5-"));
    QCOMPARE(f.tab->grid()->currentRow(), 1);
    QTest::keyClick(box, Qt::Key_Return);
    // Enter moves on to the next match after the current row, here row 3.
    QCOMPARE(f.tab->grid()->currentRow(), 3);
    QTest::keyClick(box, Qt::Key_Return);  // nothing after row 3: once more from the first
    QCOMPARE(f.tab->grid()->currentRow(), 1);
    QCOMPARE(f.beeps, 0);
    // The colour at the box's centre is sampled as a baseline, to check later that the failure
    // tint is removed again.
    const QColor normal = box->grab().toImage().pixelColor(box->width() / 2, box->height() / 2);

    f.tab->grid()->selectRow(2);
    // "5-x" matches nothing, so the fixture records one beep. The test expects the current row to
    // be 1 even though row 2 was selected just before.
    QTest::keyClicks(box, QStringLiteral("x"));
    QCOMPARE(f.beeps, 1);
    QCOMPARE(f.tab->grid()->currentRow(), 1);
    const QColor red = box->grab().toImage().pixelColor(box->width() / 2, box->height() / 2);
    // The box turns the fixed tint the test expects while the search has no match.
    QCOMPARE(red, QColor(255, 200, 200));
    // Back to a match: the box is as it was.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->grab().toImage().pixelColor(box->width() / 2, box->height() / 2), normal);
    QCOMPARE(f.beeps, 1);
  }

  void deleteTakesExactlyTheSelectedRange() {
    EntryFixture f;
    std::vector<int> ids;
    for (const char* name : {"1-A", "2-A", "3-A", "4-A", "5-A"}) ids.push_back(f.t.addClass(name));
    const int s = f.t.addSubject("Fizika");
    const int t = f.t.addTeacher("Aliyev B.");
    const int lesson = f.t.addLesson(ids[2], s, t, 2);
    // Places lesson 3-A so that the deletion below must also remove a placement, not only a
    // lesson.
    QVERIFY(f.project().appendPlacement(1, 1, 3, lesson, 0, 0));
    f.show();
    // Rows 2 to 4 hold 2-A, 3-A and 4-A. Declining the prompt must leave all five classes in
    // place.
    f.tab->grid()->selectRange(2, 4);
    f.t.prompter.answer = false;
    f.tab->deleteSelected();
    QCOMPARE(f.names<TSinf>().size(), std::size_t{5});
    // The question text carries a summary line after the stock question, and the test pins that
    // line exactly.
    QCOMPARE(f.t.prompter.questions.back(),
             f.t.texts.line(lines::kDeleteRowsQuestion) + "\ncost 1 1 0");

    f.t.prompter.answer = true;
    f.tab->deleteSelected();
    // Confirming removes exactly rows 2 to 4. The lesson attached to 3-A and its placement go with
    // it, leaving zero of each, and the cursor settles on row 2, now 5-A.
    QCOMPARE(f.names<TSinf>(), (std::vector<std::string>{"1-A", "5-A"}));
    QCOMPARE(f.image().lessonCount, 0);
    QCOMPARE(f.image().placementCount, 0);
    QCOMPARE(f.tab->grid()->dataRowCount(), 2);
    QCOMPARE(f.tab->grid()->currentRow(), 2);

    // Nothing to delete: said, and nothing asked.
    f.tab->showList(ListKind::Rooms);
    const std::size_t asked = f.t.prompter.questions.size();
    // With an empty rooms list, Delete reports that there is nothing to delete and adds no
    // question to the prompter.
    QTest::keyClick(f.tab->grid(), Qt::Key_Delete);
    QCOMPARE(f.t.prompter.messages.back(), f.t.texts.line(lines::kNothingToDelete));
    QCOMPARE(f.t.prompter.questions.size(), asked);
  }

  void pastedNamesStopAtAFullTableWithOneMessage() {
    EntryFixture f;
    f.t.addSubject("Fizika");
    f.show();
    f.tab->showList(ListKind::Subjects);
    QStringList lines;
    for (int i = 1; i <= 200; ++i) lines << QStringLiteral("Fan %1").arg(i);
    // Joins with CRLF, so the paste must treat "\r\n" as a single line break.
    f.tab->pasteNames(lines.join(QStringLiteral("\r\n")));
    // The question reports all 200 pasted names, even though the table cannot take them all.
    QCOMPARE(f.t.prompter.questions.back(), f.t.texts.line(lines::kPasteQuestionHead) + "200" +
                                                f.t.texts.line(lines::kPasteQuestionTail));
    QCOMPARE(f.image().subjectCount, kMaxSubjects);
    // Exactly one table-full message is shown, not one per name that was turned away.
    QCOMPARE(f.t.prompter.messages,
             std::vector<std::string>{f.t.texts.line(lines::kSubjectsTableFull)});
    // Fizika holds slot 1, so Fan 1 lands in slot 2. Slot kMaxSubjects therefore holds Fan 99, and
    // the names after it are dropped.
    QCOMPARE(loadText(f.image().subjects[kMaxSubjects].name), std::string("Fan 99"));
    QCOMPARE(f.tab->grid()->dataRowCount(), kMaxSubjects);
    QCOMPARE(f.tab->grid()->currentRow(), kMaxSubjects);
  }

  // Ten thousand lines with blank ones, control characters, names beyond the field and letters
  // the code page lacks: one record per name, cut and converted as stored, nothing else.
  void aHugePasteBecomesCleanRecords() {
    EntryFixture f;
    f.show();
    f.tab->showList(ListKind::Teachers);
    // The text holds a whitespace-only line, a 60-character name, a Cyrillic line with a control
    // character and a tab, and blank lines. None of the empty lines may become a record.
    QString text = QStringLiteral("  \t \n") + QString(60, QLatin1Char('W')) +
                   QStringLiteral("\n") + QStringLiteral("Қодиров\x01 Шавкат\tАкмалович\n\n");
    for (int i = 0; i < 10000; ++i) text += QStringLiteral("Teacher %1\n").arg(i);
    f.t.prompter.answer = false;
    f.tab->pasteNames(text);
    QCOMPARE(f.image().teacherCount, 0);  // declined: nothing added
    // 10002 names are counted: the 10000 numbered teachers, the W line and the Cyrillic line. The
    // whitespace-only line and the blank lines are not counted.
    QCOMPARE(f.t.prompter.questions.back(), f.t.texts.line(lines::kPasteQuestionHead) + "10002" +
                                                f.t.texts.line(lines::kPasteQuestionTail));
    f.t.prompter.answer = true;
    f.tab->pasteNames(text);
    // Adding stops at kMaxAddedTeachers with a single message, even though 10002 names were
    // offered.
    QCOMPARE(f.image().teacherCount, kMaxAddedTeachers);
    QCOMPARE(f.t.prompter.messages.size(), std::size_t{1});
    // The 60 W's are cut to 47 for the name and to 10 for the short name.
    QCOMPARE(loadText(f.image().teachers[1].name), std::string(47, 'W'));
    QCOMPARE(loadText(f.image().teachers[1].shortName), std::string(10, 'W'));
    // The expected string shows Қ stored as К, the \x01 dropped and the tab turned into a single
    // space.
    QCOMPARE(loadText(f.image().teachers[2].name), std::string("Кодиров Шавкат Акмалович"));
    QCOMPARE(loadText(f.image().teachers[3].name), std::string("Teacher 0"));
  }

  void movesStopAtTheEndsAndCarryTheSelection() {
    EntryFixture f;
    for (const char* name : {"A", "B", "C", "D"}) f.t.addRoom(name);
    f.show();
    f.tab->showList(ListKind::Rooms);
    // Clears the modified flag and snapshots the raw bytes, so the moves at the ends can be shown
    // to change nothing at all.
    f.project().setModified(false);
    const std::vector<std::uint8_t> before = f.bytes();
    // Moving a block that already starts at row 1 up, or ends at the last row down, is a no-op.
    f.tab->grid()->selectRange(1, 2);
    f.tab->moveUp();
    f.tab->grid()->selectRange(3, 4);
    f.tab->moveDown();
    QVERIFY(f.bytes() == before);
    QVERIFY(!f.project().isModified());

    f.tab->grid()->selectRange(2, 3);
    f.tab->moveUp();
    // Moving B and C up swaps them past A, and the selection follows the block to rows 1 and 2.
    QCOMPARE(f.names<TXona>(), (std::vector<std::string>{"B", "C", "A", "D"}));
    QCOMPARE(f.tab->grid()->selectionTop(), 1);
    QCOMPARE(f.tab->grid()->selectionBottom(), 2);
    f.tab->moveDown();
    f.tab->moveDown();
    // The two moves down take B,C,A,D to A,B,C,D and then to A,D,B,C, so the block now starts at
    // row 3.
    QCOMPARE(f.names<TXona>(), (std::vector<std::string>{"A", "D", "B", "C"}));
    QCOMPARE(f.tab->grid()->selectionTop(), 3);
    f.tab->moveDown();  // the block ends at the last row
    QCOMPARE(f.names<TXona>(), (std::vector<std::string>{"A", "D", "B", "C"}));
  }

  void aFullTableIsSaidBeforeTheEditorOpens() {
    EntryFixture f;
    for (int i = 1; i <= kMaxClasses; ++i) f.t.addClass(std::to_string(i) + "-A");
    f.show();
    QCOMPARE(f.tab->grid()->dataRowCount(), kMaxClasses);
    // Insert on a full table shows the table-full message before any editor dialog is opened.
    QTest::keyClick(f.tab->grid(), Qt::Key_Insert);
    QCOMPARE(f.t.prompter.messages.back(), f.t.texts.line(lines::kClassesTableFull));
    QVERIFY(f.dialogs.seen.empty());
    QCOMPARE(f.image().classCount, kMaxClasses);
  }

  void addAndEditGoThroughTheEditors() {
    EntryFixture f;
    f.t.addSubject("Fizika");
    f.show();
    f.tab->showList(ListKind::Subjects);
    // answerNext queues a handler that runs on the next dialog. The handler types the name into
    // the field named Enomi and clicks Btok.
    f.dialogs.answerNext(typeAndClick("Enomi", QStringLiteral("Matematika"), "Btok"));
    QTest::keyClick(f.tab->grid(), Qt::Key_Insert);
    f.waitForDialogs();
    QCOMPARE(f.names<TFan>(), (std::vector<std::string>{"Fizika", "Matematika"}));
    // The short name is derived from the new name as its first five characters, "Matem".
    QCOMPARE(loadText(f.image().subjects[2].shortName), std::string("Matem"));
    QCOMPARE(f.tab->grid()->currentRow(), 2);

    f.tab->grid()->selectRow(1);
    f.dialogs.answerNext(typeAndClick("Enomi", QStringLiteral(" va astronomiya"), "Btok"));
    // A double-click on row 1 opens the edit dialog for Fizika. The handler appends text to the
    // existing name.
    QTest::mouseDClick(f.tab->grid()->viewport(), Qt::LeftButton, {},
                       cellCentre(*f.tab->grid(), 1, 1));
    f.waitForDialogs();
    // A subject's name is typed up to 20 characters.
    QCOMPARE(QString::fromStdString(f.names<TFan>()[0]), QStringLiteral("Fizika va astronomiy"));
  }

  // A dialog cancelled after changes leaves every byte of the project as it was: the new record,
  // the edited one, its availability, a teacher's colour.
  void cancelledEditorsLeaveTheProjectByteIdentical() {
    EntryFixture f;
    f.t.addClass("5-A");
    f.t.addSubject("Fizika");
    f.t.addRoom("101");
    f.t.addTeacher("Karimov A.");
    f.show();
    f.project().setModified(false);
    const std::vector<std::uint8_t> before = f.bytes();
    // For every list kind, the test cancels an add, an edit and an availability change, each with
    // its own "btno" button, after altering a field or a cell.
    for (int k = 0; k < kListKindCount; ++k) {
      f.tab->showList(static_cast<ListKind>(k));
      f.dialogs.answerNext(typeAndClick("Enomi", QStringLiteral("Yangi"), "btno"));
      f.tab->add();
      f.dialogs.answerNext(typeAndClick("Eqisqa", QStringLiteral("X"), "btno"));
      f.tab->edit();
      f.dialogs.answerNext([](QDialog& dialog) {
        auto* grid = dialog.findChild<AvailabilityGrid*>();
        // Toggles cell (0,0) of the dialog's availability grid before cancelling, so the cancel
        // must undo a real change.
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(0, 0).center());
        dialog.findChild<QAbstractButton*>(QStringLiteral("btno"))->click();
      });
      f.tab->editAvailability();
      f.waitForDialogs();
    }
    // Runs after the loop, on the last list kind shown. The handler expects the teacher editor and
    // swaps in a fixed colour chooser so no real colour dialog opens.
    f.dialogs.answerNext([](QDialog& dialog) {
      auto* editor = qobject_cast<TFuqituvchi*>(&dialog);
      editor->setColourChooser([](QWidget*, const QColor&) { return QColor(10, 20, 30); });
      editor->chooseColour();
      // The editor holds the chosen colour, yet reject must not write it to the project.
      QCOMPARE(editor->colour(), QColor(10, 20, 30));
      editor->reject();
    });
    f.tab->edit();
    f.waitForDialogs();
    // After every cancel, the raw bytes match the snapshot and the modified flag stays clear.
    QVERIFY(f.bytes() == before);
    QVERIFY(!f.project().isModified());
  }

  void shiftAndBranchArrowsOfTheClassList() {
    EntryFixture f;
    f.project().setWorkingDays(6);
    f.project().setShift(2, 3, 5);
    f.t.addClass("5-A");
    f.show();
    EntityListGrid* grid = f.tab->grid();
    // Builds a dialog handler that clicks the radio button named Rd<option> and then Btok.
    auto chooseAndConfirm = [](int option) {
      return [option](QDialog& dialog) {
        dialog.findChild<QAbstractButton*>(QStringLiteral("Rd%1").arg(option))->click();
        dialog.findChild<QAbstractButton*>(QStringLiteral("Btok"))->click();
      };
    };
    // Returns a point 6 pixels inside the cell's right edge, where the drop-down arrow is clicked.
    auto arrow = [grid](int column) {
      const QRect cell = grid->cellRect(1, column);
      return QPoint(cell.right() - 6, cell.center().y());
    };
    f.dialogs.answerNext(chooseAndConfirm(1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, arrow(column::kShift));
    f.waitForDialogs();
    const TSinf& schoolClass = f.image().classes[1];
    QCOMPARE(schoolClass.shift, 2);
    // Choosing shift 2 copies the shift's grid from header.shifts[1], the second entry, into the
    // class.
    QVERIFY(std::memcmp(schoolClass.grid, f.image().header.shifts[1].grid, sizeof(Grid)) == 0);
    // The expected count is the six working days set above times five, the last argument given to
    // setShift.
    QCOMPARE(schoolClass.availableCount, 6 * 5);
    f.dialogs.answerNext(chooseAndConfirm(2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, arrow(column::kBranch));
    f.waitForDialogs();
    QCOMPARE(f.image().classes[1].branch, 2);
    QCOMPARE(grid->cellPainter().text(ListKind::Classes, 1, column::kBranch),
             QStringLiteral("2") + f.texts.text(lines::kBranchNumberSuffix));
    // Away from the arrow a click only selects.
    const QRect shiftCell = grid->cellRect(1, column::kShift);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      QPoint(shiftCell.left() + 5, shiftCell.center().y()));
    // A click near the cell's left edge opens no dialog, so only the two arrow dialogs are
    // recorded.
    QCOMPARE(f.dialogs.seen.size(), std::size_t{2});
  }

  void recolouringGivesEveryTeacherANewLightColour() {
    EntryFixture f;
    for (const char* name : {"A", "B", "C"}) f.t.addTeacher(name);
    f.show();
    f.tab->grid()->setFocus();
    f.project().setModified(false);
    // Ctrl+C on the classes list asks nothing, because recolouring applies only to teachers.
    QTest::keyClick(f.tab->grid(), Qt::Key_C, Qt::ControlModifier);  // classes list: nothing
    QVERIFY(f.t.prompter.questions.empty());
    f.tab->showList(ListKind::Teachers);
    // The last context-menu action is shown for teachers and hidden for rooms, as checked at the
    // end.
    QVERIFY(f.tab->contextMenu()->actions().back()->isVisible());
    f.t.prompter.answer = false;
    const std::vector<std::uint8_t> before = f.bytes();
    QTest::keyClick(f.tab->grid(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(f.t.prompter.questions.back(), f.t.texts.line(lines::kRecolourTeachersQuestion));
    QVERIFY(f.bytes() == before);
    f.t.prompter.answer = true;
    // Reseeds the project's generator so the colours drawn below are repeatable.
    f.project().random().reseed(7);
    QTest::keyClick(f.tab->grid(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(f.project().isModified());
    int changed = 0;
    for (int slot = 1; slot <= 3; ++slot) {
      const std::uint32_t colour = f.image().teachers[slot].colour;
      std::uint32_t old = 0;
      // Reads each teacher's old colour from the raw byte snapshot by struct offsets, since the
      // record in the image has already been overwritten.
      std::memcpy(&old,
                  before.data() + offsetof(TLoyiha, teachers) + slot * sizeof(TUqituvchi) +
                      offsetof(TUqituvchi, colour),
                  sizeof old);
      changed += colour != old ? 1 : 0;
      // Light: every channel at least 50 lightened by a quarter.
      for (const int shift : {0, 8, 16}) QVERIFY(((colour >> shift) & 0xFF) >= 101);
    }
    // All three teachers got a different colour from the one they had before.
    QCOMPARE(changed, 3);
    f.tab->showList(ListKind::Rooms);
    QVERIFY(!f.tab->contextMenu()->actions().back()->isVisible());
  }

  void theToolStripTakesOneOfSevenLayouts() {
    EntryFixture f;
    f.show();
    const QStringList always = {QStringLiteral("spqushish"), QStringLiteral("spavtoyaratish")};
    const QStringList oneRecord =
        always + QStringList{"spquyish", "sptaxrirlash", "spuchirish", "spish_vaqti"};
    const QStringList oneTeacher = oneRecord + QStringList{"spavtorang", "spalmashtirish"};
    // Compares sorted name lists, so this check ignores strip order. On failure it prints the case
    // name and the buttons actually shown.
    const auto check = [&](const char* what, const QStringList& buttons) {
      QStringList shown = shownStripButtons(*f.tab);
      QStringList wanted = buttons;
      shown.sort();
      wanted.sort();
      QVERIFY2(shown == wanted, qPrintable(QString::fromLatin1(what) + QStringLiteral(": ") +
                                           shown.join(QLatin1Char(' '))));
    };
    // With no records, only the two always-shown buttons and spquyish appear. One record adds four
    // buttons, and a second record adds sptepaga and sppastga.
    check("no classes", always + QStringList{"spquyish"});
    const int first = f.t.addClass("5-A");
    check("one class", oneRecord);
    f.t.addClass("5-B");
    check("two classes", oneRecord + QStringList{"sptepaga", "sppastga"});
    f.tab->showList(ListKind::Teachers);
    check("no teachers", always + QStringList{"spquyish"});
    const int teacher = f.t.addTeacher("Karimov A.");
    check("one teacher", oneTeacher);
    f.t.addTeacher("Olimova B.");
    check("two teachers", oneTeacher + QStringList{"sptepaga", "sppastga"});
    const int subject = f.t.addSubject("Algebra");
    // With the lesson panel open, the strip shows only the always-shown buttons until a lesson
    // exists.
    f.tab->toggleLessonPanel();
    QVERIFY(f.tab->lessonPanelOpen());
    check("panel without lessons", always);
    f.t.addLesson(first, subject, teacher, 4);
    check("panel with lessons", always + QStringList{"sptaxrirlash", "spuchirish", "spish_vaqti"});
    // Each layout has a picture of its own.
    QSet<QString> pictures;
    // Every one of the seven layout values maps to a distinct picture.
    for (int l = 0; l < 7; ++l) pictures.insert(toolStripPicture(static_cast<ToolStripLayout>(l)));
    QCOMPARE(pictures.size(), 7);
  }

  void hotSpotsOfTheTeacherList() {
    EntryFixture f;
    f.project().setWorkingDays(6);
    f.t.addTeacher("Karimov A.");
    f.show();
    f.tab->showList(ListKind::Teachers);
    EntityListGrid* grid = f.tab->grid();
    // Single clicks on the gaps and parallel cells set each flag to 1 and mark the project
    // modified, with no dialog.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(*grid, 1, column::kGaps));
    QCOMPARE(f.image().teachers[1].gapsFlag, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      cellCentre(*grid, 1, column::kParallel));
    QCOMPARE(f.image().teachers[1].parallelFlag, 1);
    QVERIFY(f.project().isModified());
    // A click on the availability thumbnail opens the availability dialog; OK stores the grid.
    f.dialogs.answerNext([](QDialog& dialog) {
      auto* availability = dialog.findChild<AvailabilityGrid*>();
      QTest::mouseClick(availability, Qt::LeftButton, {}, availability->cellRect(1, 0).center());
      dialog.findChild<QAbstractButton*>(QStringLiteral("Btok"))->click();
    });
    const QRect cell = grid->cellRect(1, column::kAvailability);
    // The click falls 8 pixels inside the availability cell's right edge, on the thumbnail, and
    // opens the dialog.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      QPoint(cell.right() - 8, cell.center().y()));
    f.waitForDialogs();
    QCOMPARE(f.image().teachers[1].grid[0][5], 0);
    QCOMPARE(f.image().teachers[1].availableCount, f.image().header.workingDays * kPeriods - 14);
  }
};

}  // namespace jadvalon::testing

// QTEST_MAIN builds a main that runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(jadvalon::testing::ListsTabTest)
#include "lists_tab_test.moc"
