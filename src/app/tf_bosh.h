// TFbosh — the main window: the menus, the welcome panel, the four main tabs, the caption that
// follows the project, the save reminder, and what happens when the window closes.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <array>

#include "app/file_commands.h"
#include "model/change_notifier.h"

namespace jadvalon {

struct AppContext;
struct LanguageLoad;
class ListImportCommands;
class ListsTab;
class JournalTab;
class SchoolSettingsTab;
class TimetableTab;
class WelcomePanel;

class TFbosh : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kSchoolTab = 0;
  static constexpr int kListsTab = 1;
  static constexpr int kTimetableTab = 2;
  static constexpr int kJournalTab = 3;

  explicit TFbosh(AppContext& app, QWidget* parent = nullptr);
  ~TFbosh() override;

  // What the window does when it is first shown: language, data folders, the last-project link,
  // the remembered style and its pictures. Runs once.
  void startUp();

  // Loads language 1..4, then writes the index file, and relabels every window at once; a
  // language that does not load is said and changes nothing.
  void switchLanguage(int number);
  void showSettingsDialog();
  void openManual();
  // Opens the translation editor on the four language files; one that cannot be read is said.
  void showTranslationEditor();
  // Asks the update server for a newer version (the Help menu item, shown when a server is set).
  void checkForUpdates();

  FileCommands& fileCommands() { return *commands_; }
  ListImportCommands& listImportCommands() { return *listImport_; }
  SchoolSettingsTab& schoolTab() { return *schoolTab_; }
  ListsTab& listsTab() { return *listsTab_; }
  TimetableTab& timetableTab() { return *timetableTab_; }
  JournalTab& journalTab() { return *journalTab_; }
  WelcomePanel& welcomePanel() { return *welcome_; }
  QTabWidget& mainTabs() { return *Sahifa; }
  bool isWelcomeShown() const;
  QAction* languageItem(int number) const {
    return languageItems_[static_cast<std::size_t>(number - 1)];
  }
  QMenu* fileMenu() const { return M11; }

 signals:
  // Enter in the last field of the school tab: the lists tab is to show its classes list.
  void classesListRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  // Relabels what the window owns itself: menus, tab captions and the caption. Every widget on
  // it relabels itself from the same signal of the texts.
  void retranslate();
  // "<display name> - <line 1>", or line 1 alone while no project has a name.
  void updateCaption();
  void showProject(int tab);
  // Save, save as and clearing the timetable need a project: unavailable on the welcome panel.
  void updateProjectCommands();
  // The undo history belongs to the timetable board: entering the board starts it with a
  // snapshot, leaving it for another tab ends it.
  void mainTabChanged(int index);
  // The board's status panel (its zoom track bars) shows only while the board does.
  void updateStatusPanel();
  // The board's full-screen working: no border and no menu, the page tabs at the bottom.
  void setFullScreenWorking(bool on);
  void loadStartLanguage();
  void afterLanguageLoad(const LanguageLoad& loaded);
  // Ticks the language in use; no item while none has loaded.
  void tickLanguageMenu();
  // The translation editor wrote `language`: the language in use is read again when it changed.
  void languageFileSaved(int language);
  void clearTimetable();

  AppContext& app_;
  FileCommands* commands_ = nullptr;
  bool started_ = false;
  int shownTab_ = kSchoolTab;
  Subscription subscription_;

  QMenu* M11 = nullptr;    // M11 — the File menu
  QAction* N11 = nullptr;  // N11 — new project
  QAction* N21 = nullptr;  // N21 — open
  QAction* N31 = nullptr;  // N31 — save
  QAction* N41 = nullptr;  // N41 — save as
  QAction* N51 = nullptr;  // N51 — clear the timetable
  QAction* N61 = nullptr;  // N61 — examples
  QAction* N71 = nullptr;  // N71 — exit
  ListImportCommands* listImport_ = nullptr;
  QAction* importItem_ = nullptr;
  QAction* exportListsItem_ = nullptr;
  QAction* importTemplateItem_ = nullptr;
  QMenu* settingsMenu_ = nullptr;
  QMenu* languageMenu_ = nullptr;
  std::array<QAction*, 4> languageItems_{};
  QAction* translationEditorItem_ = nullptr;
  QAction* appearanceItem_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QAction* manualItem_ = nullptr;
  QAction* updateItem_ = nullptr;

  QStackedWidget* central_ = nullptr;
  QWidget* welcomeBackground_ = nullptr;
  WelcomePanel* welcome_ = nullptr;
  QTabWidget* Sahifa = nullptr;  // Sahifa — the main page control with the four tabs
  SchoolSettingsTab* schoolTab_ = nullptr;
  ListsTab* listsTab_ = nullptr;          // TabSheet2 — the lists
  JournalTab* journalTab_ = nullptr;      // TabSheet4 — the substitution journal
  TimetableTab* timetableTab_ = nullptr;  // TabSheet3 — the timetable board
};

}  // namespace jadvalon
