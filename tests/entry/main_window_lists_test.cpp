// The lists tab in the program's main window: it is the second tab, it shows every project the
// program opens, the language and the school tab reach it, and the board opens its availability
// dialog.
#include <QAbstractButton>
#include <QAction>
#include <QTabWidget>
#include <QTest>
#include <cstring>

#include "app/shell_fixture.h"
#include "board/board_state.h"
#include "board/timetable_tab.h"
#include "entry/availability_grid.h"
#include "entry/lists_tab.h"
#include "i18n/lines.h"

namespace jadvalon::testing {

class MainWindowListsTest : public QObject {
  Q_OBJECT

 private slots:
  void theListsFollowTheOpenedProjectAndTheLanguage() {
    Shell shell;
    QTabWidget& tabs = shell.window->mainTabs();
    ListsTab& lists = shell.window->listsTab();
    QCOMPARE(tabs.widget(TFbosh::kListsTab), static_cast<QWidget*>(&lists));
    QVERIFY(
        shell.window->fileCommands().openExample(QString::fromLatin1(ProgramHome::kExampleName)));
    tabs.setCurrentIndex(TFbosh::kListsTab);
    lists.showList(ListKind::Teachers);
    const int teachers = shell.app->project.image().teacherCount;
    QVERIFY(teachers > 0);
    QCOMPARE(lists.grid()->dataRowCount(), teachers);
    // A new project empties the lists it shows.
    shell.app->project.setModified(false);
    shell.window->fileCommands().newProject();
    QVERIFY(shell.app->project.image().teacherCount != teachers);
    QCOMPARE(lists.grid()->dataRowCount(), shell.app->project.image().teacherCount);
    // Another language relabels the tab at once.
    shell.window->switchLanguage(4);
    QCOMPARE(lists.findChild<QLabel*>(QStringLiteral("lcaption"))->text(),
             QString::fromStdString(shell.line(lines::kSelectionTeachersTitle)));
    QCOMPARE(lists.searchBox()->placeholderText(),
             QString::fromStdString(shell.line(lines::kListSearchHint)));
    QCOMPARE(shell.dialogs.unexpected, 0);
  }

  void theBoardsAvailabilityItemOpensTheListsDialog() {
    Shell shell;
    QVERIFY(
        shell.window->fileCommands().openExample(QString::fromLatin1(ProgramHome::kExampleName)));
    shell.window->mainTabs().setCurrentIndex(TFbosh::kTimetableTab);
    TimetableTab& board = shell.window->timetableTab();
    board.setViewKind(1);
    const int teacher = board.state().selected();
    QVERIFY(teacher >= 1);
    const TUqituvchi before = shell.app->project.image().teachers[teacher];
    QVERIFY(before.availableCount > 0);
    // Cancel changes nothing; OK stores what the grid shows, here a week with no lesson.
    shell.dialogs.clickNext(QStringLiteral("btno"));
    shell.dialogs.answerNext([](QDialog& dialog) {
      Grid none{};
      dialog.findChild<AvailabilityGrid*>()->setGrid(none, 6);
      dialog.findChild<QAbstractButton*>(QStringLiteral("Btok"))->click();
    });
    auto* item = board.findChild<QAction*>(QStringLiteral("Ishvaqti1"));
    QVERIFY(item && item->isEnabled());
    item->trigger();
    QCOMPARE(std::memcmp(&shell.app->project.image().teachers[teacher], &before, sizeof before), 0);
    item->trigger();
    QVERIFY(shell.dialogs.allAnswered());
    QCOMPARE(shell.dialogs.seen.back().objectName, QStringLiteral("TFish_vaqti"));
    QCOMPARE(int(shell.app->project.image().teachers[teacher].availableCount), 0);
    QCOMPARE(shell.dialogs.unexpected, 0);
  }
};

}  // namespace jadvalon::testing

QTEST_MAIN(jadvalon::testing::MainWindowListsTest)
#include "main_window_lists_test.moc"
