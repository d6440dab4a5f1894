// The lists tab in the program's main window: it is the second tab, it shows every project the
// program opens, and the language and the school tab reach it.
#include <QTabWidget>
#include <QTest>

#include "app/shell_fixture.h"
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
};

}  // namespace jadvalon::testing

QTEST_MAIN(jadvalon::testing::MainWindowListsTest)
#include "main_window_lists_test.moc"
