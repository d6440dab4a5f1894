// A program folder in a temporary home for the print dialogs' tests: the project with its texts
// and pictures, and a desk that notes every document it is asked to open.
#pragma once

#include <QTemporaryDir>
#include <QUrl>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/ui_texts.h"
#include "board/print_dialog.h"
#include "i18n/qt/icon_set.h"
#include "model/test_support.h"
#include "storage/program_folder.h"

namespace jadvalon::testing {

struct PrintDeskHome {
  TestProject t;
  UiTexts texts{t.texts};
  QTemporaryDir home;
  IconSet icons{std::filesystem::path(home.path().toStdString()) / "rasm"};
  ProgramFolder folder{std::filesystem::path(home.path().toStdString())};
  std::vector<QUrl> opened;
  bool openWorks = true;  // what opening a document answers

  PrintDeskHome() {
    texts.setLoaded(true);
    folder.ensureDataFolders();
  }

  PrintDesk desk(decltype(PrintDesk::choose) choose = {}) {
    return {folder,
            [this](const QUrl& url) {
              opened.push_back(url);
              return openWorks;
            },
            std::move(choose)};
  }
};

}  // namespace jadvalon::testing
