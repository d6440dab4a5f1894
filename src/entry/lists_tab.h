// TabSheet2 — the lists tab: the classes, subjects, rooms and teachers of the project one list at
// a time in an owner-drawn grid, a search box above it, and the list commands (add, edit,
// delete, availability, move up and down) on a tool strip, in the grid's context menu and on
// their keys. The grid follows the project's change events: a command changes the project and
// the list refills from what the project tells.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "entry/entity_list_grid.h"
#include "entry/lesson_commands.h"
#include "entry/lesson_panel.h"
#include "entry/list_layout.h"
#include "entry/name_search.h"
#include "entry/tool_strip.h"
#include "model/change_notifier.h"

namespace jadvalon {

class IconSet;
class Project;
class TFtaqsimot;
class UiTexts;
struct PrintDesk;

class ListsTab : public QWidget {
  Q_OBJECT

 public:
  ListsTab(Project& project, const UiTexts& texts, const IconSet& icons, QWidget* parent = nullptr);
  ~ListsTab() override;

  // Where the distribution window writes its workbook and how it opens it.
  void setPrintDesk(PrintDesk desk);
  // The distribution window in that layout, opened or brought to the front.
  void showDistribution(DistributionLayout layout);
  // Null until it was first opened.
  TFtaqsimot* distributionWindow() const { return distribution_; }

  // Shows a list: its columns and rows, the row remembered for it, the tool strip it needs.
  void showList(ListKind kind);
  ListKind currentList() const { return kind_; }

  // The commands, as the tool strip, the context menu and the keys run them.
  void add();
  void edit();
  void deleteSelected();
  void editAvailability();
  void moveUp();
  void moveDown();
  // Every teacher a new colour, after a question (Ctrl+C, teachers list only).
  void recolourTeachers();
  // One new record for each line of the clipboard (Ctrl+V).
  void pasteNames();
  // One new record for each line of `text` that holds a name, after a question naming how
  // many; stops at a full table with its one message. The list refills once, at the end.
  void pasteNames(const QString& text);
  // The search box's text looked for: from the first record, or (Enter) after the last match.
  void search(bool enter);
  // Automatic fill (Ctrl+Insert): with the lesson panel open, one lesson for many classes;
  // otherwise many records of the list at once.
  void autoFill();
  // Teachers list: every lesson of the selected teacher to another, after a question.
  void replaceTeacher();

  // Opens or closes the lesson panel below the list. It stays closed while there are no
  // classes, subjects or teachers: a message says what to enter first and that list is shown.
  // While it is open the commands act on its lessons.
  void toggleLessonPanel();
  bool lessonPanelOpen() const { return panelOpen_; }
  LessonPanel* lessonPanel() const { return lessonPanel_; }

  EntityListGrid* grid() const { return grid_; }
  QLineEdit* searchBox() const { return Efind; }
  QLabel* totalLabel() const { return Ljami; }
  QMenu* contextMenu() const { return list_popup; }
  // The row each list remembers (1-based).
  int rememberedRow(ListKind kind) const { return remembered_[static_cast<std::size_t>(kind)]; }
  // What a search without a match sounds like (tests count the beeps).
  void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

  void retranslate();
  void reloadPictures();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum Command {
    kAdd,
    kAutoFill,
    kPaste,
    kEdit,
    kDelete,
    kAvailability,
    kRecolour,
    kMoveUp,
    kMoveDown,
    kCommandCount
  };

  QWidget* buildToolStrip();
  QAction* addCommand(Command command, const char* name, const QKeySequence& key);
  // The list as the project now holds it: loads, rows, total, tool strip.
  void refill();
  void updateToolStrip();
  void showSearchFailed(bool failed);
  void hotSpotClicked(int row, ListHotSpot spot);
  // A command's caption and its tooltip (with the key).
  void setCommandText(Command command, int line);
  void fillListAutomatically();
  // Toggles a teacher's gaps or parallel flag.
  void toggleTeacherFlag(int slot, bool gaps);
  void lessonHotSpotClicked(int row, LessonHotSpot spot);
  // The intersection window of the lesson in that row of the lesson grid.
  void showIntersection(int row);
  // A row chosen in the list shows its record's lessons in the panel.
  void followListRow(int row);
  // The panel and the tool strip as the panel's state wants them.
  void showLessonPanel(bool open);
  void placeToolStrip();
  Table table() const { return listLayout(kind_).table; }
  int rows() const;
  // Runs the editor of the record's kind on it; true after OK.
  template <class Record>
  bool runEditor(Record& record);
  template <class Record>
  void addRecord();
  template <class Record>
  void editRecord(int slot);
  template <class Record>
  void appendNames(const QStringList& names);
  // True (after the table's message) when the list holds as many records as it may.
  bool tableFull();

  Project& project_;
  const UiTexts& texts_;
  const IconSet& icons_;
  Subscription subscription_;
  ListKind kind_ = ListKind::Classes;
  std::array<int, kListKindCount> remembered_{1, 1, 1, 1};
  NameSearch search_;
  // While many records are appended at once the list refills once, at the end.
  bool appending_ = false;
  std::function<void()> beep_;

  std::array<QToolButton*, kListKindCount> listButtons_{};
  QToolButton* spdarslar = nullptr;  // spdarslar — opens and closes the lesson panel
  LessonPanel* lessonPanel_ = nullptr;
  std::unique_ptr<LessonCommands> lessons_;
  bool panelOpen_ = false;
  // Above the tool strip: while the panel is open the strip stands beside the lessons.
  QWidget* stripOffset_ = nullptr;
  ToolStrip* toolStrip_ = nullptr;
  // The layout whose picture the strip shows; pictures are loaded only when it changes.
  std::optional<ToolStripLayout> stripLayout_;
  QToolButton* replaceTeacherButton_ = nullptr;  // spalmashtirish — Replace teacher
  QLabel* lcaption = nullptr;                    // lcaption — the title of the list shown
  QLineEdit* Efind = nullptr;                    // Efind — the search box
  QLabel* Ljami = nullptr;                       // Ljami — the number of rows
  EntityListGrid* grid_ = nullptr;
  QMenu* list_popup = nullptr;  // list_popup — the grid's context menu
  std::array<QAction*, kCommandCount> actions_{};
  std::array<QToolButton*, kCommandCount> buttons_{};
  QAction* findAction_ = nullptr;  // Ctrl+F: to the search box
  QAction* replaceTeacher_ = nullptr;
  std::unique_ptr<PrintDesk> desk_;
  TFtaqsimot* distribution_ = nullptr;
};

}  // namespace jadvalon
