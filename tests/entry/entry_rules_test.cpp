// The rules the editors and the lists tab follow, without windows: what typing proposes, what
// a pasted name or phone becomes, what a search finds and what a delete takes along.
#include <QTest>
#include <memory>

#include "entry/deletion_cost.h"
#include "entry/name_search.h"
#include "entry/name_typing.h"
#include "entry/new_record.h"
#include "model/test_support.h"

namespace jadvalon::testing {

// Each slot calls one rule directly, with no window shown. The data-driven slots take their rows
// from the matching _data slot. The slots that need a project build their own TestProject, so no
// slot sees another's records.
class EntryRulesTest : public QObject {
  Q_OBJECT

 private slots:
  // The rows pin the grade rule by example: 11-B gives 11, and 10-2 gives 10, not 2. But 21-A
  // gives 1, and 9-sinf 2-guruh gives 2. A name with no digit at all hands back the grade passed
  // in as before, here 7.
  void classGradeFollowsTheDigitsOfTheName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("grade");
    QTest::newRow("5-A") << "5-A" << 0 << 5;
    QTest::newRow("11-B") << "11-B" << 0 << 11;
    QTest::newRow("10 before a smaller digit") << "10-2" << 0 << 10;
    QTest::newRow("9 and 2: the smallest wins") << "9-sinf 2-guruh" << 0 << 2;
    QTest::newRow("no digit keeps the grade") << "Bitiruvchilar" << 7 << 7;
    QTest::newRow("21 holds 1 and 2") << "21-A" << 0 << 1;
  }
  void classGradeFollowsTheDigitsOfTheName() {
    QFETCH(QString, name);
    QFETCH(int, before);
    QFETCH(int, grade);
    // In every row but the digitless one, before is 0, so the fallback can't hide a wrong grade.
    QCOMPARE(gradeFromClassName(name, before), grade);
  }

  // One first letter and a dot per word. Runs of blanks, leading and trailing ones included, add
  // no empty words, so "  Karimova   Dilnoza " gives K.D. Cyrillic letters come through as they
  // are, and an empty name gives empty initials.
  void teacherInitialsAreOnePerWord_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initials");
    QTest::newRow("three words") << "Karimov Anvar Olimovich"
                                 << "K.A.O.";
    QTest::newRow("blanks around and between") << "  Karimova   Dilnoza "
                                               << "K.D.";
    QTest::newRow("Cyrillic") << "Қодиров Шавкат"
                              << "Қ.Ш.";
    QTest::newRow("empty") << ""
                           << "";
  }
  void teacherInitialsAreOnePerWord() {
    QFETCH(QString, name);
    QFETCH(QString, initials);
    QCOMPARE(teacherInitials(name), initials);
  }

  // leadingCharacters counts characters, not UTF-16 units. Matematika cut to 5 gives Matem, the
  // short name the subject editor proposes. A string shorter than the limit comes back whole.
  void shortNamesNeverCutACharacterInTwo() {
    QCOMPARE(leadingCharacters(QStringLiteral("Matematika"), 5), QStringLiteral("Matem"));
    QCOMPARE(leadingCharacters(QStringLiteral("ab"), 5), QStringLiteral("ab"));
    // A character beyond the basic plane is two UTF-16 units and one character.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\x9A");
    // The input is five UTF-16 units: two surrogate pairs and x. Taking 2 characters must return
    // both emoji, four units. A cut by units would keep only the first emoji.
    QCOMPARE(leadingCharacters(emoji + emoji + QStringLiteral("x"), 2), emoji + emoji);
  }

  // Each row is run through both cleanName and phoneDigits. A tab, CR and LF each become one
  // blank, which is why "\r\n" leaves two blanks in "tili  2". Other control characters, here 0x01
  // and 0x7f, are dropped outright.
  void pastedNamesAndPhonesAreConvertedSoundly_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("phone");
    QTest::newRow("lines and tabs become blanks") << "Ona\ttili\r\n2"
                                                  << "Ona tili  2"
                                                  << "2";
    QTest::newRow("other control characters go") << QString::fromUtf8(
                                                        "A\x01\x7f"
                                                        "B")
                                                 << "AB"
                                                 << "";
    // The digits here are 998901234567, and phoneDigits brings them down to 901234567.
    QTest::newRow("a phone with its country code") << "+998 (90) 123-45-67"
                                                   << "+998 (90) 123-45-67"
                                                   << "901234567";
    QTest::newRow("a phone with letters") << "90abc1234567"
                                          << "90abc1234567"
                                          << "901234567";
    // With no 998 in front, the first nine of the eleven digits are kept.
    QTest::newRow("too many digits keep nine") << "12345678901"
                                               << "12345678901"
                                               << "123456789";
  }
  void pastedNamesAndPhonesAreConvertedSoundly() {
    QFETCH(QString, input);
    QFETCH(QString, name);
    QFETCH(QString, phone);
    QCOMPARE(cleanName(input), name);
    QCOMPARE(phoneDigits(input), phone);
  }

  // The four classes are found by slot in the order added, 1 to 4. find returns the first slot at
  // or after the start slot whose stored name holds the text, with letter case ignored. It returns
  // 0 when no slot matches, and an empty text matches the first slot.
  void searchFindsPiecesOfStoredNamesLetterCaseAside() {
    TestProject t;
    for (const char* name : {"5-A", "6-B", "5-V", "O'zbek tili guruhi"}) t.addClass(name);
    const TLoyiha& image = t.project.image();
    QCOMPARE(NameSearch::find(image, Table::Classes, "5-", 1), 1);
    // Starting at slot 2, 6-B is skipped, and 5-V in slot 3 is the next hit.
    QCOMPARE(NameSearch::find(image, Table::Classes, "5-", 2), 3);
    QCOMPARE(NameSearch::find(image, Table::Classes, "6-b", 1), 2);
    QCOMPARE(NameSearch::find(image, Table::Classes, "", 1), 1);
    QCOMPARE(NameSearch::find(image, Table::Classes, "7-", 1), 0);
    // Typed with the Uzbek letter mark, stored with an apostrophe: one name.
    QCOMPARE(NameSearch::find(image, Table::Classes, "OʻZBEK", 1), 4);

    // The search object remembers its last hit. With false it starts again from the first slot.
    // With true it goes on after the last hit, and past the last match it wraps back to the first.
    NameSearch search;
    QCOMPARE(search.next(image, Table::Classes, "5-", false), 1);
    QCOMPARE(search.next(image, Table::Classes, "5-", true), 3);
    QCOMPARE(search.next(image, Table::Classes, "5-", true), 1);  // once more from the first
    QCOMPARE(search.next(image, Table::Classes, "5-", false), 1);
    // A text no name holds gives 0, even when continuing.
    QCOMPARE(search.next(image, Table::Classes, "x", true), 0);
  }

  // The setup has three lessons. l1 is c1/s1/a, placed once. l2 is c2/s1/a split with b/s2, placed
  // twice. The third is c2/s2/b, never placed. One substitution names b absent and a substitute in
  // c2. Subject s2 therefore takes l2, through its second group, and the third lesson: 2 lessons
  // and 2 placements.
  void aDeleteQuestionCountsWhatGoesWithTheRecords() {
    TestProject t;
    const int c1 = t.addClass("5-A");
    const int c2 = t.addClass("6-A");
    const int s1 = t.addSubject("Matematika");
    const int s2 = t.addSubject("Fizika");
    const int r1 = t.addRoom("101");
    const int a = t.addTeacher("Karimov A.");
    const int b = t.addTeacher("Aliyeva B.");
    const int l1 = t.addLesson(c1, s1, a, 4, {r1});
    // A split lesson that names both teachers: counted once when both go.
    const int l2 = t.addLesson(c2, s1, a, 2, {r1}, b, s2);
    t.addLesson(c2, s2, b, 2);
    QVERIFY(t.project.appendPlacement(1, 1, 3, l1, r1, 0));
    QVERIFY(t.project.appendPlacement(1, 2, 3, l2, r1, 0));
    QVERIFY(t.project.appendPlacement(2, 2, 3, l2, 0, 0));
    TAlmashtirish substitution{};
    substitution.classId = static_cast<std::uint16_t>(c2);
    substitution.absentTeacher = static_cast<std::uint16_t>(b);
    substitution.substituteTeacher = static_cast<std::uint16_t>(a);
    QVERIFY(t.project.appendSubstitution(substitution));

    struct Case {
      Table table;
      std::vector<int> ids;
      int lessons, placements, substitutions;
    };
    // Deleting b alone takes l2 and the third lesson (2), l2's 2 placements and the substitution.
    // A room delete takes no lessons. A lesson delete reports 0 lessons but takes the lesson's own
    // placements.
    const Case cases[] = {
        {Table::Teachers, {a, b}, 3, 3, 1}, {Table::Teachers, {b}, 2, 2, 1},
        {Table::Classes, {c1}, 1, 1, 0},    {Table::Subjects, {s2}, 2, 2, 0},
        {Table::Rooms, {r1}, 0, 0, 0},      {Table::Lessons, {l2}, 0, 2, 0},
    };
    for (const Case& c : cases) {
      // The cost is computed on the untouched project first. Then the same delete is done, and its
      // real drop in each count must equal the cost.
      const DeletionCost cost = deletionCost(t.project.image(), t.project.ids(), c.table, c.ids);
      QCOMPARE(cost.lessons, c.lessons);
      QCOMPARE(cost.placements, c.placements);
      QCOMPARE(cost.substitutions, c.substitutions);
      // What the question said is what the delete takes.
      // The image is a megabyte: kept on the heap.
      const auto before = std::make_unique<TLoyiha>(t.project.image());
      const int lessons = before->lessonCount;
      const int placements = before->placementCount;
      const int substitutions = before->substitutionCount;
      t.project.removeAll(c.table, c.ids);
      // The lesson count is not compared for a lesson delete: cost.lessons is 0 there, while
      // removeAll still drops the lesson itself.
      if (c.table != Table::Lessons) QCOMPARE(lessons - t.project.image().lessonCount, c.lessons);
      QCOMPARE(placements - t.project.image().placementCount, c.placements);
      QCOMPARE(substitutions - t.project.image().substitutionCount, c.substitutions);
      // Putting the copied image back gives every case the same starting project.
      t.project.replaceImage(*before);
    }
  }

  // newRecord only reads the project to build a record with its defaults. Here the teacher is
  // fully available, has a nonzero colour, the class is on shift 1, the subject's last band is 5
  // and the room has reserved 1. The bytes must match by memcmp, and the modified flag must stay
  // cleared.
  void aNewRecordLeavesTheProjectAsItWas() {
    TestProject t;
    t.addClass("5-A");
    t.project.setModified(false);
    const std::vector<std::uint8_t> before(t.project.bytes(), t.project.bytes() + kImageSize);
    const TUqituvchi teacher = newRecord<TUqituvchi>(t.project);
    const TSinf schoolClass = newRecord<TSinf>(t.project);
    QCOMPARE(teacher.availableCount, kGridCells);
    QVERIFY(teacher.colour != 0);
    QCOMPARE(schoolClass.shift, 1);
    QCOMPARE(newRecord<TFan>(t.project).difficultyBand[6], 5);
    QCOMPARE(newRecord<TXona>(t.project).reserved, 1);
    QVERIFY(std::memcmp(before.data(), t.project.bytes(), kImageSize) == 0);
    QVERIFY(!t.project.isModified());
  }
};

}  // namespace jadvalon::testing

QTEST_MAIN(jadvalon::testing::EntryRulesTest)
#include "entry_rules_test.moc"
