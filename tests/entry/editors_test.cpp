// The class, subject, room and teacher editors: what typing proposes, the checks of OK with
// their message and focus, and what OK stores.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "entry/new_record.h"
#include "entry/tf_fan.h"
#include "entry/tf_sinf.h"
#include "entry/tf_uqituvchi.h"
#include "entry/tf_xona.h"
#include "entry_fixture.h"

namespace jadvalon::testing {

class EditorsTest : public QObject {
  Q_OBJECT

 private slots:
  void aClassNameGivesShortNameAndGrade() {
    EntryFixture f;
    TFsinf dialog(f.texts, newRecord<TSinf>(f.project()), f.image().header.shifts);
    dialog.show();
    struct Typed {
      const char* name;
      const char* shortName;
      int grade;
    };
    for (const Typed& typed :
         {Typed{"5-A", "5-A", 5}, Typed{"11-B", "11-B", 11}, Typed{"9 va 2-guruh", "9 va", 2}}) {
      dialog.nameEdit()->clear();
      QTest::keyClicks(dialog.nameEdit(), QString::fromUtf8(typed.name));
      QCOMPARE(dialog.shortNameEdit()->text(), QString::fromUtf8(typed.shortName));
      QCOMPARE(dialog.gradeBox()->value(), typed.grade);
    }
  }

  void aTeacherNameGivesItsInitials() {
    EntryFixture f;
    TFuqituvchi dialog(f.texts, newRecord<TUqituvchi>(f.project()));
    dialog.show();
    QTest::keyClicks(dialog.nameEdit(), QStringLiteral("Karimov Anvar Olimovich"));
    QCOMPARE(dialog.shortNameEdit()->text(), QStringLiteral("K.A.O."));
    // What the box takes is what is kept: 47 characters of 49 typed.
    dialog.nameEdit()->clear();
    QTest::keyClicks(dialog.nameEdit(), QString(49, QLatin1Char('x')));
    QCOMPARE(dialog.nameEdit()->text().size(), 47);
    // Letters typed into the phone are dropped; so is a country code pasted with the number.
    QTest::keyClicks(dialog.phoneEdit(), QStringLiteral("90abc12"));
    QCOMPARE(dialog.phoneEdit()->text(), QStringLiteral("9012"));
    dialog.phoneEdit()->clear();
    QApplication::clipboard()->setText(QStringLiteral("+998 (90) 123-45-67"));
    QTest::keyClick(dialog.phoneEdit(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dialog.phoneEdit()->text(), QStringLiteral("901234567"));
  }

  void subjectWeightsFollowEachOther() {
    EntryFixture f;
    TFan subject = newRecord<TFan>(f.project());
    subject.difficulty = 9;
    const std::uint8_t bands[7] = {3, 4, 5, 5, 5, 5, 6};
    std::copy(bands, bands + 7, subject.difficultyBand);
    TFfan dialog(f.texts, subject);
    dialog.show();
    QTest::keyClicks(dialog.nameEdit(), QStringLiteral("Matematika"));
    QCOMPARE(dialog.shortNameEdit()->text(), QStringLiteral("Matem"));
    // One band changed: the difficulty comes back between the smallest and the largest.
    dialog.bandBox(0)->stepBy(1);
    QCOMPARE(dialog.difficultyBox()->value(), 6);
    // The difficulty changed: every band takes it.
    dialog.difficultyBox()->stepBy(-2);
    for (int b = 0; b < 7; ++b) QCOMPARE(dialog.bandBox(b)->value(), 4);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.record().difficulty, 4);
    QCOMPARE(dialog.record().difficultyBand[6], 4);
    QCOMPARE(loadText(dialog.record().shortName), std::string("Matem"));
  }

  // Every check of OK: its line in the message dialog, the editor still open, the focus on the
  // box to fill in.
  void okRefusesEmptyNamesAndFocusesTheBox() {
    struct Case {
      const char* what;
      int kind;  // 0 class, 1 subject, 2 room, 3 teacher
      bool nameGiven;
      int line;
    };
    const Case cases[] = {
        {"class name", 0, false, lines::kClassNameEmpty},
        {"class short name", 0, true, lines::kClassShortNameEmpty},
        {"subject name", 1, false, lines::kSubjectNameEmpty},
        {"subject short name", 1, true, lines::kSubjectShortNameEmpty},
        {"room name", 2, false, lines::kRoomNameEmpty},
        {"room short name", 2, true, lines::kRoomShortNameEmpty},
        {"teacher name", 3, false, lines::kTeacherNameEmpty},
        {"teacher short name", 3, true, lines::kTeacherShortNameEmpty},
    };
    for (const Case& c : cases) {
      EntryFixture f;
      std::unique_ptr<RecordDialog> dialog;
      QLineEdit* name = nullptr;
      QLineEdit* shortName = nullptr;
      auto take = [&](auto* editor) {
        name = editor->nameEdit();
        shortName = editor->shortNameEdit();
        dialog.reset(editor);
      };
      switch (c.kind) {
        case 0:
          take(new TFsinf(f.texts, newRecord<TSinf>(f.project()), f.image().header.shifts));
          break;
        case 1:
          take(new TFfan(f.texts, newRecord<TFan>(f.project())));
          break;
        case 2:
          take(new TFxona(f.texts, newRecord<TXona>(f.project())));
          break;
        default:
          take(new TFuqituvchi(f.texts, newRecord<TUqituvchi>(f.project())));
          break;
      }
      dialog->show();
      QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
      if (c.nameGiven) {
        name->setText(QStringLiteral("Nomi"));
        // Blanks are no short name.
        shortName->setText(QStringLiteral("   "));
      }
      f.dialogs.clickNext(QStringLiteral("Btok"));
      QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Btok")), Qt::LeftButton);
      f.waitForDialogs();
      QVERIFY2(dialog->isVisible(), c.what);
      QCOMPARE(f.dialogs.seen.size(), std::size_t{1});
      QCOMPARE(f.dialogs.seen[0].text, f.texts.text(c.line));
      // The box the dialog gives the focus to whenever it is active.
      QTRY_COMPARE(dialog->focusWidget(), static_cast<QWidget*>(c.nameGiven ? shortName : name));
    }
  }
};

}  // namespace jadvalon::testing

QTEST_MAIN(jadvalon::testing::EditorsTest)
#include "editors_test.moc"
