// The language table as the windows read it: Qt strings, and "#N" placeholders while no
// language has been loaded, so that every control still says which line it waits for; and Qt's
// own texts (file dialogs and the like) in the same language where Qt has a translation.
#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

#include "i18n/language_table.h"

namespace jadvalon {

class UiTexts : public QObject {
  Q_OBJECT

 public:
  explicit UiTexts(const LanguageTable& table, QObject* parent = nullptr)
      : QObject(parent), table_(table) {}

  // Line n of the current language; "#n" until a language has been loaded.
  QString text(int n) const;
  // A menu caption without its trailing "..." or "…", for the title of the window it opens.
  QString title(int n) const;

  bool loaded() const { return loaded_; }
  void setLoaded(bool loaded) { loaded_ = loaded; }
  const LanguageTable& table() const { return table_; }

  // The language 1..4 now in the table; 0 until one has been loaded.
  int language() const { return language_; }
  // Language `number` is now in the table: the texts count as loaded, and Qt's own texts follow
  // it as far as Qt has a translation of them.
  void setLanguage(int number);

 signals:
  // A language was loaded into the table: every window relabels itself.
  void changed();

 private:
  const LanguageTable& table_;
  bool loaded_ = false;
  int language_ = 0;
  QTranslator qtTranslation_;
};

}  // namespace jadvalon
