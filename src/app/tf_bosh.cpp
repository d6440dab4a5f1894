// The main window.
#include "app/tf_bosh.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QUrl>
#include <utility>
#include <variant>

#include "app/app_context.h"
#include "app/appearance_dialog.h"
#include "app/background_panel.h"
#include "app/list_import_commands.h"
#include "app/report_entity_chooser.h"
#include "app/school_settings_tab.h"
#include "app/tf_xabar.h"
#include "app/translation_editor.h"
#include "app/update_check.h"
#include "app/welcome_panel.h"
#include "board/report_print_dialog.h"
#include "board/status_panel.h"
#include "board/timetable_tab.h"
#include "entry/availability_editing.h"
#include "entry/lists_tab.h"
#include "i18n/lines.h"
#include "i18n/qt/path_text.h"
#include "i18n/translation_texts.h"
#include "storage/utf8_path.h"
#include "substitution/journal_output.h"
#include "substitution/journal_tab.h"
#include "substitution/substitution_launch.h"
#include "update/update_server.h"

namespace jadvalon {

TFbosh::TFbosh(AppContext& app, QWidget* parent) : QMainWindow(parent), app_(app) {
  setObjectName(QStringLiteral("TFbosh"));
  app_.prompter.setParentWindow(this);
  commands_ = new FileCommands(app_, this);
  listImport_ = new ListImportCommands(app_, this);

  welcome_ = new WelcomePanel(app_.texts, app_.icons, this);
  auto* background = new BackgroundPanel(app_.styles, this);
  auto* centre = new QGridLayout(background);
  centre->addWidget(welcome_, 1, 1);
  centre->setRowStretch(0, 1);
  centre->setRowStretch(2, 2);
  centre->setColumnStretch(0, 1);
  centre->setColumnStretch(2, 1);
  welcomeBackground_ = background;

  Sahifa = new QTabWidget(this);
  Sahifa->setObjectName(QStringLiteral("Sahifa"));
  schoolTab_ = new SchoolSettingsTab(app_.project, app_.texts, app_.icons, Sahifa);
  Sahifa->addTab(schoolTab_, QString());
  listsTab_ = new ListsTab(app_.project, app_.texts, app_.icons, Sahifa);
  Sahifa->addTab(listsTab_, QString());
  timetableTab_ = new TimetableTab(app_.project, app_.texts, app_.styles, app_.icons, this, Sahifa);
  Sahifa->addTab(timetableTab_, QString());
  // The journal's teacher is the one the board's teacher view remembers.
  journalTab_ = new JournalTab(
      app_.project, app_.texts, app_.icons,
      timetableTab_->state().chosen[static_cast<std::size_t>(ResourceKind::Teacher)], Sahifa);
  Sahifa->addTab(journalTab_, QString());
  journalTab_->setExcelExport(
      [this](const Report& report) { exportJournalWorkbook(app_, this, report); });
  connect(timetableTab_, &TimetableTab::substitutionRequested, this,
          [this](int placement, int teacherSlot) {
            substituteForPlacement(app_.project, app_.texts, placement, teacherSlot, this);
          });
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(timetableTab_->statusPanel(), 1);
  connect(timetableTab_, &TimetableTab::fullScreenRequested, this, &TFbosh::setFullScreenWorking);
  // The board and the journal print into the program's temp folder, open what they wrote with
  // the desktop's program, and ask the lists' selection dialog for chosen entities.
  const PrintDesk desk{app_.folder, [this](const QUrl& url) { return app_.openDocument(url); },
                       [this](ReportKind kind, int branch, const std::vector<int>& ticked) {
                         return chooseReportEntities(app_, this, kind, branch, ticked);
                       }};
  timetableTab_->setPrintDesk(desk);
  // The distribution window writes its workbook there too.
  listsTab_->setPrintDesk(desk);
  journalTab_->setDayListPrint([this, desk](const Report& report) {
    ReportPrintDialog dialog(app_.project.prompter(), app_.texts, app_.icons, desk, report, this);
    dialog.exec();
  });
  // The board asks; the dialog is the lists' own.
  connect(timetableTab_, &TimetableTab::availabilityRequested, this, [this](int kind, int slot) {
    constexpr ListKind kLists[] = {ListKind::Classes, ListKind::Teachers, ListKind::Rooms};
    if (kind < 0 || kind > 2) return;
    editAvailability(app_.project, app_.texts, app_.icons, kLists[kind], slot, this);
  });

  central_ = new QStackedWidget(this);
  central_->addWidget(welcomeBackground_);
  central_->addWidget(Sahifa);
  setCentralWidget(central_);
  buildMenus();
  updateProjectCommands();
  updateStatusPanel();

  connect(welcome_, &WelcomePanel::newRequested, commands_, &FileCommands::newProject);
  connect(welcome_, &WelcomePanel::openRequested, commands_,
          [this] { commands_->requestOpen(false); });
  connect(welcome_, &WelcomePanel::examplesRequested, commands_, &FileCommands::showExamples);
  connect(welcome_, &WelcomePanel::lastProjectRequested, commands_, &FileCommands::openLastProject);
  connect(commands_, &FileCommands::projectShown, this, &TFbosh::showProject);
  connect(schoolTab_, &SchoolSettingsTab::finished, this, [this] {
    Sahifa->setCurrentIndex(kListsTab);
    listsTab_->showList(ListKind::Classes);
    emit classesListRequested();
  });
  connect(Sahifa, &QTabWidget::currentChanged, this, &TFbosh::mainTabChanged);
  connect(&app_.texts, &UiTexts::changed, this, &TFbosh::retranslate);
  // The caption names the project and marks unsaved changes: it changes with every image read,
  // every save under a name and every change of the modified flag.
  subscription_ = app_.project.subscribe([this](const ChangeEvent& event) {
    if (std::holds_alternative<change::ImageReplaced>(event) ||
        std::holds_alternative<change::NameChanged>(event) ||
        std::holds_alternative<change::ModifiedChanged>(event))
      updateCaption();
  });

  resize(1100, 720);
  setMinimumSize(800, 560);
  retranslate();
}

TFbosh::~TFbosh() {
  // The tabs go with the window: their removal must not enter or leave the board any more.
  disconnect(Sahifa, nullptr, this, nullptr);
  app_.prompter.setParentWindow(nullptr);
}

void TFbosh::buildMenus() {
  M11 = menuBar()->addMenu(QString());
  M11->setObjectName(QStringLiteral("M11"));
  auto item = [this](QMenu* menu, const char* name, const QKeySequence& shortcut) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
  };
  N11 = item(M11, "N11", QKeySequence(Qt::CTRL | Qt::Key_N));
  N21 = item(M11, "N21", QKeySequence(Qt::CTRL | Qt::Key_O));
  N31 = item(M11, "N31", QKeySequence(Qt::CTRL | Qt::Key_S));
  N41 = item(M11, "N41", {});
  M11->addSeparator();
  importItem_ = item(M11, "importItem", {});
  exportListsItem_ = item(M11, "exportListsItem", {});
  importTemplateItem_ = item(M11, "importTemplateItem", {});
  connect(importItem_, &QAction::triggered, listImport_,
          &ListImportCommands::importFromSpreadsheets);
  connect(exportListsItem_, &QAction::triggered, listImport_, &ListImportCommands::exportLists);
  connect(importTemplateItem_, &QAction::triggered, listImport_,
          &ListImportCommands::saveImportTemplate);
  M11->addSeparator();
  N51 = item(M11, "N51", QKeySequence(Qt::CTRL | Qt::Key_T));
  N61 = item(M11, "N61", QKeySequence(Qt::CTRL | Qt::Key_M));
  M11->addSeparator();
  N71 = item(M11, "N71", QKeySequence(Qt::ALT | Qt::Key_F4));
  connect(N11, &QAction::triggered, commands_, &FileCommands::newProject);
  connect(N21, &QAction::triggered, commands_, [this] { commands_->requestOpen(true); });
  connect(N31, &QAction::triggered, commands_, &FileCommands::requestSave);
  connect(N41, &QAction::triggered, commands_, &FileCommands::requestSaveAs);
  connect(N51, &QAction::triggered, this, &TFbosh::clearTimetable);
  connect(N61, &QAction::triggered, commands_, &FileCommands::showExamples);
  // Exit closes the window like its title-bar button, with the same question first.
  connect(N71, &QAction::triggered, this, &QWidget::close);

  settingsMenu_ = menuBar()->addMenu(QString());
  settingsMenu_->setObjectName(QStringLiteral("settingsMenu"));
  languageMenu_ = settingsMenu_->addMenu(QString());
  languageMenu_->setObjectName(QStringLiteral("languageMenu"));
  for (int n = 1; n <= lines::kLanguageCount; ++n) {
    QAction* action = item(languageMenu_, "", {});
    action->setObjectName(QStringLiteral("languageItem%1").arg(n));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, n] { switchLanguage(n); });
    languageItems_[static_cast<std::size_t>(n - 1)] = action;
  }
  translationEditorItem_ = item(settingsMenu_, "translationEditorItem", {});
  connect(translationEditorItem_, &QAction::triggered, this, &TFbosh::showTranslationEditor);
  appearanceItem_ = item(settingsMenu_, "appearanceItem", {});
  connect(appearanceItem_, &QAction::triggered, this, &TFbosh::showSettingsDialog);

  helpMenu_ = menuBar()->addMenu(QString());
  helpMenu_->setObjectName(QStringLiteral("helpMenu"));
  manualItem_ = item(helpMenu_, "manualItem", QKeySequence(Qt::Key_F1));
  connect(manualItem_, &QAction::triggered, this, &TFbosh::openManual);
  updateItem_ = item(helpMenu_, "updateItem", {});
  // A build that names no update server has nothing to ask.
  updateItem_->setVisible(update::UpdateServer::configured().has_value());
  connect(updateItem_, &QAction::triggered, this, &TFbosh::checkForUpdates);
}

void TFbosh::retranslate() {
  const UiTexts& t = app_.texts;
  M11->setTitle(t.text(lines::kMenuFile));
  N11->setText(t.text(lines::kMenuNewProject));
  N21->setText(t.text(lines::kMenuOpen));
  N31->setText(t.text(lines::kMenuSave));
  N41->setText(t.text(lines::kMenuSaveAs));
  N51->setText(t.text(lines::kMenuClearTimetable));
  N61->setText(t.text(lines::kMenuExamples));
  N71->setText(t.text(lines::kMenuExit));
  importItem_->setText(t.text(lines::kImportMenuItem));
  exportListsItem_->setText(t.text(lines::kExportListsMenuItem));
  importTemplateItem_->setText(t.text(lines::kSaveImportTemplateMenuItem));
  settingsMenu_->setTitle(t.text(lines::kMenuSettings));
  languageMenu_->setTitle(t.text(lines::kMenuLanguage));
  for (int n = 1; n <= lines::kLanguageCount; ++n)
    languageItems_[static_cast<std::size_t>(n - 1)]->setText(
        t.text(lines::kLanguageNameFirst + n - 1));
  translationEditorItem_->setText(t.text(lines::kMenuTranslationEditor));
  appearanceItem_->setText(t.text(lines::kMenuAppearance));
  helpMenu_->setTitle(t.text(lines::kMenuHelp));
  manualItem_->setText(t.text(lines::kMenuUserManual));
  updateItem_->setText(t.text(lines::kMenuCheckForUpdates));

  const int tabLines[] = {lines::kTabSchool, lines::kTabLists, lines::kTabTimetable,
                          lines::kTabSubstitutions};
  for (int i = 0; i < 4; ++i) Sahifa->setTabText(i, t.text(tabLines[i]));
  updateCaption();
}

void TFbosh::updateCaption() {
  const std::string& name = app_.project.displayName();
  const QString title = app_.texts.text(lines::kMainWindowTitle);
  // An asterisk before the name marks unsaved changes, as desktop programs do.
  const QString mark = app_.project.isModified() ? QStringLiteral("*") : QString();
  setWindowTitle(
      name.empty() ? title : mark + QString::fromStdString(name) + QStringLiteral(" - ") + title);
}

void TFbosh::updateProjectCommands() {
  // Nothing is open on the welcome panel: saving would write a blank image that is no project.
  const bool open = !isWelcomeShown();
  for (QAction* action : {N31, N41, N51}) action->setEnabled(open);
}

bool TFbosh::isWelcomeShown() const { return central_->currentWidget() == welcomeBackground_; }

void TFbosh::showProject(int tab) {
  central_->setCurrentWidget(Sahifa);
  updateProjectCommands();
  if (Sahifa->currentIndex() == tab) {
    // No tab change follows, yet the image is new and its history was ended with the old one:
    // the board is entered afresh so that the new project has its first snapshot.
    if (tab == kTimetableTab) {
      app_.project.enterBoard();
      timetableTab_->enter();
    }
    updateStatusPanel();
    return;
  }
  Sahifa->setCurrentIndex(tab);
  updateStatusPanel();
}

void TFbosh::mainTabChanged(int index) {
  const int left = std::exchange(shownTab_, index);
  if (index == kTimetableTab) {
    app_.project.enterBoard();
    timetableTab_->enter();
  } else if (left == kTimetableTab) {
    timetableTab_->leave();
    app_.project.leaveBoard();
  }
  if (index == kJournalTab) journalTab_->enter();
  updateStatusPanel();
}

void TFbosh::updateStatusPanel() {
  statusBar()->setVisible(!isWelcomeShown() && Sahifa->currentIndex() == kTimetableTab);
}

void TFbosh::setFullScreenWorking(bool on) {
  // The commands keep their keys without the menu bar: the window holds them meanwhile.
  for (QAction* action : {N11, N21, N31, N41, N51, N61, N71, manualItem_}) {
    if (on)
      addAction(action);
    else
      removeAction(action);
  }
  menuBar()->setVisible(!on);
  Sahifa->setTabPosition(on ? QTabWidget::South : QTabWidget::North);
  if (on)
    showFullScreen();
  else
    showNormal();
}

void TFbosh::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  startUp();
}

void TFbosh::startUp() {
  if (started_) return;
  started_ = true;
  const bool hasLanguages = std::filesystem::is_directory(app_.folder.languages());
  // The language comes first: every message of the start-up is shown in it.
  if (hasLanguages) loadStartLanguage();
  // Missing data folders are made rather than refusing to start; what cannot be made is said.
  if (!app_.folder.ensureDataFolders()) {
    for (const auto& folder :
         {app_.folder.temp(), app_.folder.archive(), app_.folder.templateFile().parent_path(),
          app_.folder.examples(), app_.folder.languages()}) {
      if (std::filesystem::is_directory(folder)) continue;
      TFxabar::showMessage(
          this, app_.texts,
          app_.texts.text(lines::kFolderNotCreated) + QLatin1Char('\n') + qStringFromPath(folder),
          Severity::Error);
      break;
    }
  }
  // The remembered look first: an icon set it brings along reloads the pictures of every widget.
  app_.styles.apply(app_.styles.rememberedPosition());
  // The lesson edit buffer starts with every slot available.
  app_.project.prepareNewLesson();
  app_.folder.removeReportFiles();
  // Snapshot files an earlier run left in the temp folder are removed.
  app_.project.clearHistory();
  // The projects used most recently that are still there.
  QStringList recent;
  for (const std::string& note : app_.folder.recentProjects()) {
    const QString path = QString::fromStdString(note);
    if (QFileInfo(path).isFile()) recent << path;
  }
  welcome_->setRecentProjects(recent);
  commands_->reminderTimer().start();
  commands_->recoveryTimer().start();
  // Work a crash or a power cut left unsaved is offered before anything else is opened.
  commands_->offerRecovery();
}

void TFbosh::loadStartLanguage() {
  const LanguageLoad loaded = app_.languages.loadAtStart(app_.table);
  if (!loaded.ok) {
    // No language at all: the message stands in English and the captions show their lines.
    TFxabar::showMessage(this, app_.texts, QString::fromStdString(loaded.error), Severity::Error);
    return;
  }
  afterLanguageLoad(loaded);
}

void TFbosh::switchLanguage(int number) {
  const LanguageLoad loaded = app_.languages.switchTo(number, app_.table);
  if (!loaded.ok) {
    TFxabar::showMessage(this, app_.texts, QString::fromStdString(loaded.error), Severity::Error);
    // The menu ticked the item clicked; the tick goes back to the language still in use.
    tickLanguageMenu();
    return;
  }
  afterLanguageLoad(loaded);
}

void TFbosh::afterLanguageLoad(const LanguageLoad& loaded) {
  app_.texts.setLanguage(loaded.number);
  applyDayNames(app_.table, app_.project);
  // Every window relabels itself from this one signal, this one included.
  emit app_.texts.changed();
  tickLanguageMenu();
  // What went wrong beside the load (another language stood in, the index was not written) is
  // said once the windows speak the language that loaded.
  if (!loaded.notice.empty())
    TFxabar::showMessage(this, app_.texts, QString::fromStdString(loaded.notice),
                         Severity::Warning);
}

void TFbosh::tickLanguageMenu() {
  // The language in use, not the index file: a language that failed to load may be named there.
  const int current = app_.texts.language();
  for (int n = 1; n <= lines::kLanguageCount; ++n)
    languageItems_[static_cast<std::size_t>(n - 1)]->setChecked(n == current);
}

void TFbosh::clearTimetable() {
  // On the board the command is the board's, which keeps it as a step of its undo history.
  if (!isWelcomeShown() && Sahifa->currentIndex() == kTimetableTab) {
    timetableTab_->clearAll();
    return;
  }
  if (app_.project.image().placementCount == 0) return;
  if (!app_.prompter.confirm(app_.table.line(lines::kClearTimetableQuestion))) return;
  app_.project.clearUnlockedPlacements();
}

void TFbosh::showSettingsDialog() {
  AppearanceDialog dialog(app_.styles, app_.icons, app_.texts, this);
  dialog.exec();
}

void TFbosh::openManual() {
  // The manual of the language in use, which need not be the one the index file names.
  const int language = app_.texts.language();
  auto manualFile = [this](int n) { return app_.folder.manual() / (std::to_string(n) + ".html"); };
  std::filesystem::path file = manualFile(language != 0 ? language : 1);
  if (!std::filesystem::is_regular_file(file)) file = manualFile(1);
  const QString path = qStringFromPath(file);
  if (!std::filesystem::is_regular_file(file) || !app_.openDocument(QUrl::fromLocalFile(path))) {
    TFxabar::showMessage(this, app_.texts,
                         app_.texts.text(lines::kManualNotOpened) + QLatin1Char('\n') + path,
                         Severity::Warning);
  }
}

void TFbosh::showTranslationEditor() {
  TranslationTexts working(LanguageFiles(app_.folder.languages()));
  const TranslationTexts::Opening opening = working.open();
  if (!opening.ok) {
    TFxabar::showMessage(this, app_.texts,
                         app_.texts.text(lines::kFileUnreadable) + QStringLiteral(": ") +
                             QString::fromStdString(opening.reason) + QLatin1Char('\n') +
                             QString::fromStdString(utf8FromPath(opening.unreadable)),
                         Severity::Error);
    return;
  }
  TranslationEditor editor(std::move(working), app_.texts, this);
  connect(&editor, &TranslationEditor::saved, this, &TFbosh::languageFileSaved);
  editor.exec();
}

void TFbosh::languageFileSaved(int language) {
  // The language in use, or the English lines that stand in for its empty ones, were written:
  // every open window shows the new texts at once.
  const int current = app_.texts.language();
  if (current == 0 || (language != current && language != LanguageFiles::kEnglish)) return;
  const LanguageLoad loaded = app_.languages.load(current, app_.table);
  if (!loaded.ok) {
    TFxabar::showMessage(this, app_.texts, QString::fromStdString(loaded.error), Severity::Error);
    return;
  }
  afterLanguageLoad(loaded);
}

void TFbosh::checkForUpdates() {
  const auto server = update::UpdateServer::configured();
  if (!server) return;
  UpdateCheck::Hooks hooks;
  hooks.settleUnsavedChanges = [this] { return commands_->settleUnsavedChanges(); };
  hooks.restart = [this](const std::filesystem::path& script) {
    if (!UpdateCheck::startScript(script)) return;
    // The unsaved changes were settled before the download was put in place: the close does
    // not ask a second time.
    app_.project.setModified(false);
    close();
  };
  UpdateCheck check(app_.texts, *server,
                    std::filesystem::path(QCoreApplication::applicationFilePath().toStdWString()),
                    std::move(hooks), this);
  check.run();
}

void TFbosh::closeEvent(QCloseEvent* event) {
  if (commands_->settleUnsavedChanges()) {
    // A clean end: the recovery copy and the lock of the project file are not needed any more.
    commands_->endCleanly();
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace jadvalon
