// The lists tab on its own for a test: a project built through its typed operations, the texts
// and pictures the tab takes, and a driver that answers the modal dialogs as they come.
#pragma once

#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <vector>

#include "app/shell_fixture.h"
#include "app/ui_texts.h"
#include "entry/lists_tab.h"
#include "i18n/qt/icon_set.h"
#include "model/test_support.h"

namespace jadvalon::testing {

struct EntryFixture {
  TestProject t;
  UiTexts texts{t.texts};
  QTemporaryDir home;
  IconSet icons{std::filesystem::path(home.path().toStdString()) / "rasm"};
  QMainWindow window;
  ListsTab* tab = nullptr;
  int beeps = 0;
  DialogDriver dialogs;

  EntryFixture() {
    // Lines joined with numbers must keep their places for the numbers.
    t.texts.setLine(lines::kDeleteCost, "cost %1 %2 %3");
    texts.setLoaded(true);
  }
  ~EntryFixture() {
    if (dialogs.unexpected != 0)
      QTest::qFail("a dialog nobody expected was shown", __FILE__, __LINE__);
  }

  void show() {
    tab = new ListsTab(t.project, texts, icons, &window);
    window.setCentralWidget(tab);
    window.resize(1100, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitForWindowActive(&window));
    tab->setBeep([this] { ++beeps; });
  }

  Project& project() { return t.project; }
  const TLoyiha& image() { return t.project.image(); }
  std::vector<std::uint8_t> bytes() {
    return std::vector<std::uint8_t>(t.project.bytes(), t.project.bytes() + kImageSize);
  }
  // The full names of a list, in table order.
  template <class Record>
  std::vector<std::string> names() {
    std::vector<std::string> result;
    const auto access = tableAccess<Record>(image());
    for (int s = 1; s <= static_cast<int>(access.count); ++s)
      result.push_back(loadText(access.records[s].name));
    return result;
  }
  // Waits until every answer given to the driver has been used.
  void waitForDialogs() { QTRY_VERIFY(dialogs.allAnswered()); }
};

// Types `text` into the child edit `name` of the dialog and clicks `button`.
inline DialogDriver::Answer typeAndClick(const char* name, const QString& text,
                                         const char* button) {
  return [name = QString::fromLatin1(name), text,
          button = QString::fromLatin1(button)](QDialog& dialog) {
    if (auto* edit = dialog.findChild<QLineEdit*>(name)) {
      edit->setFocus();
      // Typed after what the box holds (an editor opens with its name selected).
      QTest::keyClick(edit, Qt::Key_End);
      QTest::keyClicks(edit, text);
    }
    if (auto* b = dialog.findChild<QAbstractButton*>(button)) b->click();
  };
}

}  // namespace jadvalon::testing
