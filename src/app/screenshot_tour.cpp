// The screenshot tour: starts the desktop program on the largest example school and writes one
// PNG of the welcome panel, of every tab and school-tab page and of the settings dialog, in two
// styles and two languages, and one of the open dialog in Russian. tools/screenshot-tour runs it
// under a virtual display. Before those, each icon set on the welcome panel and on the school
// tab, in the style that brings it; after them, the timetable board at work.
//
//   jadvalon-screenshot-tour OUTDIR --home PROGRAM_FOLDER
//
// The language and style index files of the program folder are put back as they were.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <fstream>
#include <optional>

#include "app/app_context.h"
#include "app/appearance_dialog.h"
#include "app/import_preview_dialog.h"
#include "app/school_settings_tab.h"
#include "app/tf_bosh.h"
#include "app/tf_maylimi.h"
#include "app/tf_misollar.h"
#include "app/tf_shart_saqlash.h"
#include "app/translation_editor.h"
#include "app/update_progress_window.h"
#include "board/board_controller.h"
#include "board/conflict_row.h"
#include "board/generator_runner.h"
#include "board/print_dialog.h"
#include "board/report_print_dialog.h"
#include "board/school_grid.h"
#include "board/tf_kesishma.h"
#include "board/tf_taqsimot.h"
#include "board/timetable_tab.h"
#include "board/week_grid.h"
#include "entry/bulk_lesson_dialog.h"
#include "entry/lists_tab.h"
#include "entry/new_record.h"
#include "entry/record_dialogs.h"
#include "entry/tf_dars.h"
#include "generator/run_control.h"
#include "i18n/lines.h"
#include "i18n/qt/path_text.h"
#include "import/import_planner.h"
#include "import/import_sources.h"
#include "import/list_sheets.h"
#include "model/displaced_placements.h"
#include "model/text_codec.h"
#include "storage/atomic_file.h"
#include "storage/file_bytes.h"
#include "substitution/journal_grid.h"
#include "substitution/journal_tab.h"
#include "substitution/tf_almashtirish.h"
#include "substitution/whole_day_dialog.h"

namespace jadvalon {
namespace {

// Lets the window settle (layouts, repaints) before it is grabbed.
void settle() {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 150) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

class Tour {
 public:
  Tour(AppContext& app, TFbosh& window, QString out)
      : app_(app), window_(window), out_(std::move(out)) {}

  void shoot(QWidget& widget, const QString& name) {
    settle();
    const QString file = QDir(out_).filePath(
        QStringLiteral("%1-%2.png").arg(++count_, 2, 10, QLatin1Char('0')).arg(name));
    if (!widget.grab().save(file)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    std::printf("%s\n", qPrintable(file));
  }

  // One icon set on the first style that brings it (a set no style brings on "Windows", the
  // style the program starts in when none is remembered): the welcome panel with its start
  // buttons, or the school tab with its page buttons.
  void iconSet(int set, bool withProject) {
    int position = 0;
    for (int i = StyleCatalogue::count() - 1; i >= 0; --i)
      if (StyleCatalogue::at(i).iconSet == set) position = i;
    app_.styles.apply(position);
    app_.icons.select(set);
    window_.switchLanguage(1);
    const QString tag = QStringLiteral("set%1").arg(set);
    if (!withProject) {
      shoot(window_, QStringLiteral("welcome-") + tag);
      return;
    }
    window_.mainTabs().setCurrentIndex(TFbosh::kSchoolTab);
    window_.schoolTab().showPage(0);
    shoot(window_, QStringLiteral("school-") + tag);
  }

  void pass(const QString& style, int language, const QString& tag, bool withProject) {
    app_.styles.apply(StyleCatalogue::find(style));
    window_.switchLanguage(language);
    if (!withProject) {
      shoot(window_, QStringLiteral("welcome-") + tag);
      return;
    }
    QTabWidget& tabs = window_.mainTabs();
    SchoolSettingsTab& school = window_.schoolTab();
    tabs.setCurrentIndex(TFbosh::kSchoolTab);
    const char* const pages[] = {"school-details", "school-working-days", "school-shifts",
                                 "school-period-times"};
    for (int page = 0; page < 4; ++page) {
      school.showPage(page);
      shoot(window_, QString::fromLatin1(pages[page]) + QLatin1Char('-') + tag);
    }
    school.showPage(0);
    const char* const later[] = {"lists", "timetable", "journal"};
    for (int tab = 1; tab <= 3; ++tab) {
      tabs.setCurrentIndex(tab);
      shoot(window_, QString::fromLatin1(later[tab - 1]) + QLatin1Char('-') + tag);
    }
    lists(tag);
    tabs.setCurrentIndex(TFbosh::kSchoolTab);
    AppearanceDialog dialog(app_.styles, app_.icons, app_.texts, &window_);
    dialog.show();
    shoot(dialog, QStringLiteral("settings-") + tag);
    dialog.hide();
    // The question before changes are lost, and the examples list.
    TFshart_saqlash question(&window_, app_.texts, window_.fileCommands().unsavedChangesQuestion());
    question.show();
    shoot(question, QStringLiteral("unsaved-question-") + tag);
    question.hide();
    TFmisollar examples(&window_, app_.texts, app_.storage.examples());
    examples.show();
    shoot(examples, QStringLiteral("examples-") + tag);
    examples.hide();
    importPreview(tag);
  }

  // The import preview of the import template and a sheet with a typing mistake, over the open
  // example: rows to add, records a lesson creates, matching rows and a refused row.
  void importPreview(const QString& tag) {
    const std::filesystem::path workbook = app_.folder.temp() / "import-tour.xlsx";
    const std::filesystem::path sheet = app_.folder.temp() / "import-tour.csv";
    if (!writeTemplateWorkbook(app_.table, workbook).ok()) return;
    const std::string className = loadText(app_.project.image().classes[1].name);
    std::ofstream(sheet, std::ios::binary) << "Class;Subject;Teacher;Periods a week\n"
                                           << className << ";Geografiya;Yangi o'qituvchi;2,3\n"
                                           << className << ";Astronomiya;Yangi o'qituvchi;1\n";
    const ImportSources sources = readImportSources({workbook, sheet}, app_.table);
    const ImportLanguages languages(app_.folder.languages());
    const HeaderVocabulary vocabulary = languages.vocabulary();
    const ImportPlan plan = ImportPlanner(app_.project, vocabulary).plan(sources.sheets);
    ImportPreviewDialog preview(plan, app_.texts, &window_);
    preview.show();
    shoot(preview, QStringLiteral("import-preview-") + tag);
    preview.hide();
  }

  // The timetable board of the example, timetabled by a generator run: the three views at 100 %
  // and 60 %, a lesson carried over its column with the drop markers, the conflict dialog of a
  // drop that displaces two lessons, the lesson chosen there in hand, undo, redo, a locked
  // column, a cleared one, and the room view with a placement in hand. The road a user takes.
  void board() {
    app_.styles.apply(StyleCatalogue::find(QStringLiteral("Sky")));
    window_.switchLanguage(1);
    window_.mainTabs().setCurrentIndex(TFbosh::kTimetableTab);
    Project& project = app_.project;
    TimetableTab& tab = window_.timetableTab();
    generateFromTheBoard(tab);
    searchFromTheBoard(tab);
    printFromTheBoard(tab);
    const char* const views[] = {"classes", "teachers", "rooms"};
    for (const int zoom : {7, 3}) {
      for (int view = 0; view < 3; ++view) {
        tab.setViewKind(view);
        tab.setSchoolZoom(zoom);
        shoot(window_, QStringLiteral("board-%1-%2")
                           .arg(QString::fromLatin1(views[view]),
                                zoom == 7 ? QStringLiteral("100") : QStringLiteral("60")));
      }
    }
    tab.setSchoolZoom(7);
    tab.setViewKind(0);
    SchoolGrid& grid = *tab.schoolGrid();
    BoardState& state = tab.state();
    const int column = std::min(5, grid.entityCount());
    tab.controller().chooseEntity(column);
    settle();
    // Cells of the chosen class that hold lessons, and a drop that displaces two of them.
    const TLoyiha& image = project.image();
    std::vector<int> rows;
    for (int row = 1; row <= state.rows.rowCount(); ++row) {
      const Slot slot = state.rows.slotOf(row);
      if (project.occupancy().classAt(column, slot.day, slot.period, 1) != 0) rows.push_back(row);
    }
    if (rows.size() < 3) return;
    press(grid, rows[0], column);  // picked up
    const int carried = state.hand.lessonSlot;
    int clash = 0;
    for (const int row : rows) {
      const Slot slot = state.rows.slotOf(row);
      if (displacedPlacements(image, project.ids(), project.occupancy(), carried, slot.day,
                              slot.period, 3)
              .size() >= 2) {
        clash = row;
        break;
      }
    }
    move(grid, rows[1], column);
    wait(700);
    shoot(window_, QStringLiteral("board-lesson-in-hand"));
    if (clash != 0) {
      move(grid, clash, column);
      wait(700);
      // The dialog is modal: it is shot over the window and answered with its first row.
      QTimer::singleShot(400, [this] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        shootScreen(QStringLiteral("board-conflict-dialog"));
        if (auto* row = dialog->findChild<ConflictRow*>(QStringLiteral("Shkonf1"))) {
          const QPoint at = row->rect().center();
          QMouseEvent press(QEvent::MouseButtonPress, at, row->mapToGlobal(at), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
          QApplication::sendEvent(row, &press);
          QMouseEvent release(QEvent::MouseButtonRelease, at, row->mapToGlobal(at), Qt::LeftButton,
                              Qt::NoButton, Qt::NoModifier);
          QApplication::sendEvent(row, &release);
        } else {
          dialog->reject();
        }
      });
      press(grid, clash, column);
      wait(700);
      shoot(window_, QStringLiteral("board-conflict-resolved"));
      tab.controller().emptyHand();
    }
    click(tab, "sportga");
    shoot(window_, QStringLiteral("board-undo"));
    click(tab, "spolga");
    shoot(window_, QStringLiteral("board-redo"));
    click(tab, "spround1");
    click(tab, "spgradient1");
    click(tab, "spqulf2");
    shoot(window_, QStringLiteral("board-locked-rounded"));
    answerQuestionWithYes();
    click(tab, "spkalit2");
    click(tab, "spclear2");
    shoot(window_, QStringLiteral("board-column-cleared"));
    click(tab, "sportga");
    // The room view with a placement in hand: the bars say where its room is available.
    tab.setViewKind(2);
    settle();
    for (int room = 1; room <= grid.entityCount() && state.hand.empty(); ++room)
      for (int row = 1; row <= state.rows.rowCount() && state.hand.empty(); ++row) {
        const Slot slot = state.rows.slotOf(row);
        if (project.occupancy().roomAt(room, slot.day, slot.period, 1) == 0) continue;
        press(grid, row, room);
        move(grid, row, std::min(room + 2, grid.entityCount()));
      }
    wait(700);
    shoot(window_, QStringLiteral("board-rooms-in-hand"));
    tab.controller().emptyHand();
    tab.setViewKind(1);
    tab.setSchoolZoom(3);
    shoot(window_, QStringLiteral("board-teachers-60-again"));
    tab.setSchoolZoom(7);
    tab.setViewKind(0);
  }

  // The lists tab with each of its four lists, a search that finds nothing, and the editors of
  // the first record of every list with its availability dialog.
  void lists(const QString& tag) {
    window_.mainTabs().setCurrentIndex(TFbosh::kListsTab);
    ListsTab& tab = window_.listsTab();
    const char* const names[] = {"classes", "subjects", "rooms", "teachers"};
    for (int k = 0; k < kListKindCount; ++k) {
      tab.showList(static_cast<ListKind>(k));
      tab.grid()->selectRow(2);
      shoot(window_, QStringLiteral("lists-%1-%2").arg(QString::fromLatin1(names[k]), tag));
      showRecordDialogs(app_.project, app_.texts, app_.icons, static_cast<ListKind>(k), 1, &window_,
                        [&](QWidget& dialog, const QString& name) {
                          shoot(dialog, QStringLiteral("%1-%2").arg(name, tag));
                        });
    }
    tab.showList(ListKind::Classes);
    tab.searchBox()->setText(QStringLiteral("xyz"));
    tab.setBeep([] {});
    tab.search(false);
    shoot(window_, QStringLiteral("lists-search-nothing-found-") + tag);
    tab.searchBox()->clear();
    tab.search(false);
    lessons(tab, tag);
  }

  // The lesson panel under the classes and the teachers lists, the lesson editor on a lesson
  // of two groups (or the first lesson) and on a new one, and the bulk lesson entry with two
  // rows of classes chosen.
  void lessons(ListsTab& tab, const QString& tag) {
    tab.toggleLessonPanel();
    shoot(window_, QStringLiteral("lists-lessons-classes-") + tag);
    tab.showList(ListKind::Teachers);
    tab.grid()->selectRow(2);
    shoot(window_, QStringLiteral("lists-lessons-teachers-") + tag);
    const TLoyiha& image = app_.project.image();
    int shown = image.lessonCount > 0 ? 1 : 0;
    for (int l = 1; l <= image.lessonCount; ++l)
      if (image.lessons[l].twoGroups != 0) {
        shown = l;
        break;
      }
    auto showDialog = [&](QDialog& dialog, const QString& name) {
      dialog.show();
      shoot(dialog, name + QLatin1Char('-') + tag);
      dialog.hide();
    };
    if (shown > 0) {
      TFdars editor(app_.project, app_.texts, app_.icons, image.lessons[shown], &window_);
      showDialog(editor, QStringLiteral("lesson-editor"));
    }
    TFdars empty(app_.project, app_.texts, app_.icons, newRecord<TDars>(app_.project), &window_);
    showDialog(empty, QStringLiteral("lesson-editor-new"));
    BulkLessonDialog bulk(app_.project, app_.texts, app_.icons, newRecord<TDars>(app_.project),
                          &window_);
    if (image.classCount >= 3) {
      bulk.setRowClasses(4, {image.classes[1].id, image.classes[2].id});
      bulk.setRowClasses(6, {image.classes[3].id});
    }
    bulk.hoursGrid()->setCurrentRow(4);
    showDialog(bulk, QStringLiteral("lesson-bulk"));
    // The analysis windows on the same lesson, and the school's plan and load sheet.
    if (shown > 0) {
      Tfkesishma intersection(app_.project, app_.texts, app_.icons, shown, &window_);
      intersection.selectSlot(2, 3);
      showDialog(intersection, QStringLiteral("intersection"));
    }
    for (const auto layout :
         {DistributionLayout::CurriculumPlan, DistributionLayout::TeacherLoads}) {
      tab.showDistribution(layout);
      TFtaqsimot* distribution = tab.distributionWindow();
      distribution->finishRun();
      settle();
      shoot(*distribution, layout == DistributionLayout::CurriculumPlan
                               ? QStringLiteral("distribution-plan-") + tag
                               : QStringLiteral("distribution-loads-") + tag);
      distribution->close();
    }
    tab.toggleLessonPanel();
    tab.showList(ListKind::Classes);
  }

  // The generator as a user starts it: the options dialog of the board's button, shot as it
  // opens and started with its button, and the progress window over the board while the run
  // places lessons. The seed makes the timetable the same at every tour.
  void generateFromTheBoard(TimetableTab& tab) {
    app_.project.random().reseed(1);
    GeneratorRunner& runner = tab.runner();
    QTimer::singleShot(400, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      shootScreen(QStringLiteral("board-generator-options"));
      if (auto* start = dialog->findChild<QPushButton*>(QStringLiteral("Btboshlash")))
        start->click();
      else
        dialog->reject();
    });
    click(tab, "spgenerator");
    while (runner.running() && runner.runControl().steps() < 60)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (runner.running()) shootScreen(QStringLiteral("board-generator-progress"));
    while (runner.running()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

  // "Complete and improve" from the board's menu over the generated timetable: its options, the
  // progress window while it searches, and the board after it (with the list of what stayed
  // unplaced, when something did).
  void searchFromTheBoard(TimetableTab& tab) {
    QTimer::singleShot(400, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      if (auto* seconds = dialog->findChild<QSpinBox*>(QStringLiteral("timeLimit")))
        seconds->setValue(3);
      shootScreen(QStringLiteral("board-search-options"));
      QTimer::singleShot(1500, [this] {
        if (QApplication::activeModalWidget() != nullptr)
          shootScreen(QStringLiteral("board-search-progress"));
      });
      if (auto* start = dialog->findChild<QPushButton*>(QStringLiteral("start")))
        start->click();
      else
        dialog->reject();
    });
    if (auto* action = tab.popup()->findChild<QAction*>(QStringLiteral("searchComplete")))
      action->trigger();
    settle();
    shootScreen(QStringLiteral("board-search-done"));
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->objectName() == QStringLiteral("SearchDiagnosisDialog")) widget->close();
    settle();
  }

  // The print dialog of the classes with teacher, room, times and approval: each class on a page
  // of its own, then all of them in one table cut into pages; cancelled, so nothing is written.
  void printFromTheBoard(TimetableTab& tab) {
    tab.setViewKind(0);
    QTimer::singleShot(500, [this] {
      auto* dialog = qobject_cast<PrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      for (const char* box : {"chsecond", "chthird", "chtimes", "chapproval"})
        if (auto* check = dialog->findChild<QCheckBox*>(QString::fromLatin1(box)))
          check->setChecked(true);
      auto press = [dialog](const char* name) {
        if (auto* button = dialog->findChild<QAbstractButton*>(QString::fromLatin1(name)))
          button->click();
        settle();
      };
      press("rbseparate");
      shoot(*dialog, QStringLiteral("print-classes-separate"));
      press("rbone");
      shoot(*dialog, QStringLiteral("print-classes-combined"));
      dialog->reject();
    });
    tab.openPrintDialog(false);
    settle();
  }

  // The open dialog as the file commands show it, on the program folder: Qt's own dialog, whose
  // labels and buttons follow the interface language through Qt's translation.
  // A substitute found for the first lesson of the timetable, a whole day of absence a week
  // later, and the journal with both.
  void substitutions() {
    Project& project = app_.project;
    const TLoyiha& image = project.image();
    if (image.placementCount == 0) return;
    const TJoy& placement = image.placements[1];
    const int lesson = project.ids().lessonSlot(placement.lessonId);
    const int teacher = project.ids().teacherSlot(image.lessons[lesson].teacher1);
    if (teacher == 0) return;
    // The school's year is this one, so that no date of the tour is refused.
    const QDate today = QDate::currentDate();
    const int first = today.month() >= 9 ? today.year() : today.year() - 1;
    project.setSchoolDetail(SchoolDetail::AcademicYear,
                            QStringLiteral("%1-%2").arg(first).arg(first + 1).toStdString());
    TFalmashtirish dialog(project, app_.texts, &window_);
    dialog.prepareFor(teacher, placement.day, placement.period, placement.kind == 2 ? 2 : 1);
    dialog.modeButton(4)->setChecked(true);
    dialog.show();
    shoot(dialog, QStringLiteral("substitution-dialog"));
    if (dialog.substituteBox()->count() > 1)
      dialog.findChild<QPushButton*>(QStringLiteral("Btok"))->click();
    dialog.hide();

    WholeDayDialog day(project, app_.texts, teacher, dialog.dateEdit()->date().addDays(7),
                       &window_);
    if (day.lessonGrid()->rowCount() > 0 && day.substituteBox(0)->count() > 1)
      day.substituteBox(0)->setCurrentIndex(1);
    day.show();
    shoot(day, QStringLiteral("substitution-whole-day"));
    if (day.lessonGrid()->rowCount() > 0)
      day.findChild<QPushButton*>(QStringLiteral("Btok"))->click();
    day.hide();

    window_.mainTabs().setCurrentIndex(TFbosh::kJournalTab);
    window_.journalTab().selectTeacher(teacher);
    window_.journalTab().grid()->selectRow(0);
    shoot(window_, QStringLiteral("journal-records"));
    // The day's list for the staff room, in its print dialog (shown, not run modally).
    window_.journalTab().setDayListPrint([this](const Report& report) {
      ReportPrintDialog print(app_.project.prompter(), app_.texts, app_.icons,
                              PrintDesk{app_.folder, {}, {}}, report, &window_);
      print.show();
      shoot(print, QStringLiteral("journal-day-list"));
      print.hide();
    });
    window_.journalTab().printDayList();
  }

  // The translation editor as it opens, then with a line the translator emptied (shown in grey
  // English) found by the search box; the update offer and its download window.
  void translationAndUpdate() {
    TranslationTexts working(LanguageFiles(app_.folder.languages()));
    if (working.open().ok) {
      TranslationEditor editor(std::move(working), app_.texts, &window_);
      editor.show();
      shoot(editor, QStringLiteral("translation-editor"));
      auto* grid = editor.findChild<QTableWidget*>(QStringLiteral("lineGrid"));
      grid->item(lines::kMenuSave - 1, TranslationEditor::kTargetColumn)->setText(QString());
      grid->setCurrentCell(lines::kMenuSave - 1, TranslationEditor::kTargetColumn);
      editor.findChild<QLineEdit*>(QStringLiteral("searchBox"))
          ->setText(QString::fromStdString(editor.working().line(4, lines::kMenuSave)));
      shoot(editor, QStringLiteral("translation-editor-english-mark"));
      editor.hide();
    }
    TFmaylimi offer(&window_, app_.texts,
                    app_.texts.text(lines::kUpdateOffer).arg(QStringLiteral("2.4.0.")));
    offer.show();
    shoot(offer, QStringLiteral("update-offer"));
    offer.hide();
    UpdateProgressWindow progress(app_.texts, &window_);
    progress.follow(1200000, 3000000);
    shoot(progress, QStringLiteral("update-download"));
    progress.hide();
  }

  void shootOpenDialog(const QString& tag) {
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      poll.stop();
      shoot(*dialog, QStringLiteral("open-dialog-") + tag);
      dialog->reject();
    });
    poll.start();
    app_.files->fileToOpen(&window_, qStringFromPath(app_.folder.root()));
  }

 private:
  static void wait(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(10);
    }
  }
  // A mouse event at the middle of a cell of `dr`, the cursor there too (the floating tile
  // follows it).
  static void mouse(SchoolGrid& grid, QEvent::Type type, int row, int column) {
    grid.scrollToCell(row, column);
    QWidget* viewport = grid.viewport();
    const QPoint at = grid.cellRect(row, column).center();
    const QPoint global = viewport->mapToGlobal(at);
    QCursor::setPos(global);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }
  static void move(SchoolGrid& grid, int row, int column) {
    mouse(grid, QEvent::MouseMove, row, column);
  }
  static void press(SchoolGrid& grid, int row, int column) {
    move(grid, row, column);
    mouse(grid, QEvent::MouseButtonPress, row, column);
    mouse(grid, QEvent::MouseButtonRelease, row, column);
  }
  static void click(QWidget& parent, const char* name) {
    if (auto* button = parent.findChild<QToolButton*>(QString::fromLatin1(name))) button->click();
    settle();
  }
  // The next question (clearing a column) is answered yes.
  static void answerQuestionWithYes() {
    QTimer::singleShot(300, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        if (auto* yes = dialog->findChild<QAbstractButton*>(QStringLiteral("Btha"))) yes->click();
    });
  }
  void shootScreen(const QString& name) {
    const QString file = QDir(out_).filePath(
        QStringLiteral("%1-%2.png").arg(++count_, 2, 10, QLatin1Char('0')).arg(name));
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || !screen->grabWindow(0).save(file))
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    std::printf("%s\n", qPrintable(file));
  }

  AppContext& app_;
  TFbosh& window_;
  QString out_;
  int count_ = 0;
};

std::optional<std::string> readIfThere(const std::filesystem::path& file) {
  return readFileBytes(file).bytes;
}

void putBack(const std::filesystem::path& file, const std::optional<std::string>& content) {
  std::error_code ec;
  if (content)
    writeTextAtomically(file, *content);
  else
    std::filesystem::remove(file, ec);
}

// The example with the most bytes, which is the one with the most school in it.
QString largestExample(const ProgramFolder& folder) {
  QString best;
  qint64 size = -1;
  for (const std::string& name : folder.exampleNames()) {
    const QFileInfo info(qStringFromPath(folder.examples() / pathFromUtf8(name)));
    if (info.size() > size) {
      size = info.size();
      best = info.fileName();
    }
  }
  return best;
}

}  // namespace
}  // namespace jadvalon

int main(int argc, char** argv) {
  using namespace jadvalon;
  QApplication application(argc, argv);
  QString out;
  std::optional<std::string> home;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == QLatin1String("--home") && i + 1 < argc)
      home = argv[++i];
    else
      out = arg;
  }
  if (out.isEmpty()) {
    std::fprintf(stderr, "usage: jadvalon-screenshot-tour OUTDIR --home PROGRAM_FOLDER\n");
    return 2;
  }
  QDir().mkpath(out);

  AppContext app(ProgramFolder::resolve(home));
  const auto languageIndex = readIfThere(app.languages.indexFile());
  const auto styleIndex = readIfThere(app.folder.styleIndex());

  app.styles.applyStartStyle();
  TFbosh window(app);
  window.resize(1100, 720);
  window.show();
  settle();

  Tour tour(app, window, out);
  for (int set = 0; set < IconSet::kSetCount; ++set) tour.iconSet(set, false);
  tour.pass(QStringLiteral("Sky"), 1, QStringLiteral("sky-uz"), false);
  tour.pass(QStringLiteral("Windows10 SlateGray"), 3, QStringLiteral("slategray-ru"), false);
  tour.shootOpenDialog(QStringLiteral("slategray-ru"));

  const QString example = largestExample(app.folder);
  bool opened = false;
  if (!example.isEmpty()) {
    opened = window.fileCommands().openExample(example);
  } else if (std::filesystem::exists(app.folder.templateFile())) {
    std::fprintf(stderr, "no example schools: the tour shows a new project instead\n");
    window.fileCommands().newProject();
    opened = !window.isWelcomeShown();
  } else {
    std::fprintf(stderr, "neither examples nor the template: only the welcome panel is shown\n");
  }
  if (opened) {
    for (int set = 0; set < IconSet::kSetCount; ++set) tour.iconSet(set, true);
    tour.pass(QStringLiteral("Sky"), 1, QStringLiteral("sky-uz"), true);
    tour.pass(QStringLiteral("Windows10 SlateGray"), 3, QStringLiteral("slategray-ru"), true);
    tour.board();
    tour.substitutions();
  }
  tour.translationAndUpdate();

  putBack(app.languages.indexFile(), languageIndex);
  putBack(app.folder.styleIndex(), styleIndex);
  // The tour changed the project (day names); it is not the user's, nothing is asked.
  app.project.setModified(false);
  window.close();
  return 0;
}
