// Language lines for the windows, and Qt's translation of its own texts.
#include "app/ui_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <optional>

namespace jadvalon {
namespace {

// The locale whose translation of Qt's own texts goes with a language: Uzbek in its two
// scripts and Russian. English is the language Qt is written in and needs none.
std::optional<QLocale> qtLocaleOf(int language) {
  switch (language) {
    case 1:
      return QLocale(QLocale::Uzbek, QLocale::LatinScript, QLocale::Uzbekistan);
    case 2:
      return QLocale(QLocale::Uzbek, QLocale::CyrillicScript, QLocale::Uzbekistan);
    case 3:
      return QLocale(QLocale::Russian, QLocale::Russia);
    default:
      return std::nullopt;
  }
}

}  // namespace

QString UiTexts::text(int n) const {
  if (!loaded_) return QStringLiteral("#%1").arg(n);
  return QString::fromStdString(table_.line(n));
}

QString UiTexts::title(int n) const {
  QString t = text(n).trimmed();
  if (t.endsWith(QStringLiteral("..."))) t.chop(3);
  if (t.endsWith(QChar(0x2026))) t.chop(1);
  return t.trimmed();
}

void UiTexts::setLanguage(int number) {
  language_ = number;
  loaded_ = true;
  QCoreApplication::removeTranslator(&qtTranslation_);
  // Qt's translations of its own texts (qtbase_ru.qm and so on) come with Qt; where Qt has none
  // for the language, its texts stay in English.
  const std::optional<QLocale> locale = qtLocaleOf(number);
  if (locale && qtTranslation_.load(*locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtTranslation_);
}

}  // namespace jadvalon
