// Whether what the styles and icon sets draw can be read: the welcome panel's project links in
// every style, and the welcome-panel and school-tab pictures of every icon set.
#include <QCryptographicHash>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "app/link_colour.h"
#include "app/welcome_panel.h"
#include "i18n/qt/icon_set.h"
#include "i18n/qt/style_catalogue.h"
#include "shell_fixture.h"

using namespace jadvalon;
using namespace jadvalon::testing;

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them, worked out
// here on their own so that a slip in the program's version cannot hide itself.
double luminance(const QColor& c) {
  auto channel = [](int value) {
    const double s = value / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b) {
  const double x = luminance(a);
  const double y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QByteArray describe(const QString& style, const QColor& fore, const QColor& back, double ratio) {
  return QStringLiteral("%1: %2 on %3 gives %4:1")
      .arg(style, fore.name(), back.name())
      .arg(ratio, 0, 'f', 2)
      .toUtf8();
}

// The mean colour of the pixels of a picture that `keep` chooses.
QColor meanColourWhere(const QImage& picture,
                       const std::function<bool(const QImage&, int, int)>& keep) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (!keep(image, x, y)) continue;
      const QRgb p = image.pixel(x, y);
      r += qRed(p);
      g += qGreen(p);
      b += qBlue(p);
      ++n;
    }
  if (n == 0) return QColor(Qt::transparent);
  return QColor(qRound(r / n), qRound(g / n), qRound(b / n));
}

bool opaqueAt(const QImage& image, int x, int y) {
  return image.valid(x, y) && qAlpha(image.pixel(x, y)) >= 128;
}

// A picture's dominant colour: the mean of its pixels that are at least half opaque, which is
// what a small picture looks like from a step away.
QColor meanOpaqueColour(const QImage& picture) { return meanColourWhere(picture, opaqueAt); }

// The mean colour of a picture's rim: its opaque pixels that touch a transparent one or the
// edge. That is where the eye finds the picture's shape against whatever lies behind it.
QColor rimColour(const QImage& picture) {
  return meanColourWhere(picture, [](const QImage& image, int x, int y) {
    return opaqueAt(image, x, y) && !(opaqueAt(image, x - 1, y) && opaqueAt(image, x + 1, y) &&
                                      opaqueAt(image, x, y - 1) && opaqueAt(image, x, y + 1));
  });
}

QByteArray pixelHash(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (int y = 0; y < image.height(); ++y)
    hash.addData(
        QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
  return hash.result();
}

// The three start buttons of the welcome panel, the school tab's four page buttons and the
// picture the settings dialog shows for each set.
const char* const kButtonPictures[] = {
    "48x48/yaratish.bmp",    "48x48/ochish.bmp",   "48x48/misollar.bmp",      "32x32/maktab.bmp",
    "32x32/ish_kunlari.bmp", "32x32/smenalar.bmp", "32x32/dars_vaqtlari.bmp", "32x32/sinf.bmp",
};

// The styles that bring `set` along; for a set no style brings, the style the program starts
// with when nothing is remembered.
std::vector<int> stylesShowing(int set) {
  std::vector<int> styles;
  for (int i = 0; i < StyleCatalogue::count(); ++i)
    if (StyleCatalogue::at(i).iconSet == set) styles.push_back(i);
  if (styles.empty()) styles.push_back(0);
  return styles;
}

// One row for each style of the catalogue.
void everyStyle() {
  QTest::addColumn<int>("position");
  for (int i = 0; i < StyleCatalogue::count(); ++i)
    QTest::newRow(qPrintable(StyleCatalogue::at(i).name)) << i;
}

}  // namespace

class LegibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void linkColourReadsOnTheWindow_data() { everyStyle(); }
  void linkColourReadsOnTheWindow() {
    QFETCH(int, position);
    const StyleDefinition& style = StyleCatalogue::at(position);
    const QColor window = style.palette.color(QPalette::Window);
    const QColor own = style.palette.color(QPalette::Link);
    const QColor link = linkColour(style.palette);
    const double ratio = contrast(link, window);
    QVERIFY2(ratio >= 4.5, describe(style.name, link, window, ratio).constData());
    // A style whose own link colour already reads keeps it.
    if (contrast(own, window) >= 4.5) QCOMPARE(link, own);
  }

  // What the panel really draws after a switch to the style, wherever it started from.
  void welcomePanelLinksAreDrawnReadably_data() { everyStyle(); }
  void welcomePanelLinksAreDrawnReadably() {
    QFETCH(int, position);
    Shell shell;
    WelcomePanel& panel = shell.window->welcomePanel();
    panel.setLastProject(QStringLiteral("/maktab/jadval 2024.nol"));
    shell.app->styles.apply(position);
    QCoreApplication::processEvents();
    const QString name = StyleCatalogue::at(position).name;
    const QColor window = StyleCatalogue::at(position).palette.color(QPalette::Window);

    const QImage shot = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shot.devicePixelRatio();
    int links = 0;
    for (QPushButton* link : panel.findChildren<QPushButton*>()) {
      if (!link->isVisible() || !link->isFlat() || link->text().isEmpty()) continue;
      ++links;
      const QRect area(link->mapTo(&panel, QPoint(0, 0)) * scale, link->size() * scale);
      // The colour the link lies on is the one most of its area shows; its text is the pixel
      // that stands out most from that.
      std::map<QRgb, int> counts;
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y)];
      QRgb back = counts.begin()->first;
      for (const auto& [colour, n] : counts)
        if (n > counts[back]) back = colour;
      QCOMPARE(QColor(back), window);
      QColor text = QColor(back);
      for (const auto& entry : counts)
        if (contrast(QColor(entry.first), QColor(back)) > contrast(text, QColor(back)))
          text = QColor(entry.first);
      const double ratio = contrast(text, QColor(back));
      QVERIFY2(ratio >= 4.5, describe(name, text, QColor(back), ratio).constData());
    }
    QVERIFY2(links > 0, "the welcome panel shows no project link");
  }

  void buttonPicturesAreDistinctAndReadOnTheirStyle_data() {
    QTest::addColumn<int>("set");
    for (int k = 0; k < IconSet::kSetCount; ++k)
      QTest::newRow(qPrintable(QStringLiteral("set %1").arg(k))) << k;
  }
  void buttonPicturesAreDistinctAndReadOnTheirStyle() {
    QFETCH(int, set);
    // The sets the build made from the icon themes.
    const IconSet icons(std::filesystem::path(JADVALON_BIN_DIR) / "rasm");
    std::map<QByteArray, QString> seen;
    for (const char* file : kButtonPictures) {
      const QString path = QString::fromLatin1(file);
      const QImage picture = icons.pictureOf(set, path).toImage();
      QVERIFY2(!picture.isNull(), qPrintable(path + QStringLiteral(" is missing")));
      const auto [other, fresh] = seen.emplace(pixelHash(picture), path);
      QVERIFY2(fresh,
               qPrintable(path + QStringLiteral(" is the same picture as ") + other->second));
      const QColor colour = meanOpaqueColour(picture);
      for (int position : stylesShowing(set)) {
        const StyleDefinition& style = StyleCatalogue::at(position);
        const QColor window = style.palette.color(QPalette::Window);
        const double ratio = contrast(colour, window);
        QVERIFY2(ratio >= 3.0,
                 describe(path + QStringLiteral(" on ") + style.name, colour, window, ratio)
                     .constData());
      }
    }
  }

  // A set that a dark style brings stays when the user moves on to a light style that brings
  // none: its pictures must keep their shape on a light window too.
  void picturesOfDarkStylesKeepTheirShapeOnALightWindow_data() {
    QTest::addColumn<int>("set");
    for (int k = 0; k < IconSet::kSetCount; ++k) {
      const std::vector<int> styles = stylesShowing(k);
      if (std::any_of(styles.begin(), styles.end(),
                      [](int i) { return StyleCatalogue::at(i).dark; }))
        QTest::newRow(qPrintable(QStringLiteral("set %1").arg(k))) << k;
    }
  }
  void picturesOfDarkStylesKeepTheirShapeOnALightWindow() {
    QFETCH(int, set);
    const IconSet icons(std::filesystem::path(JADVALON_BIN_DIR) / "rasm");
    const StyleDefinition& light = StyleCatalogue::at(0);
    QVERIFY(!light.dark);
    const QColor window = light.palette.color(QPalette::Window);
    for (const char* file : kButtonPictures) {
      const QString path = QString::fromLatin1(file);
      const QImage picture = icons.pictureOf(set, path).toImage();
      QVERIFY2(!picture.isNull(), qPrintable(path + QStringLiteral(" is missing")));
      const QColor rim = rimColour(picture);
      const double ratio = contrast(rim, window);
      QVERIFY2(
          ratio >= 3.0,
          describe(path + QStringLiteral(" rim on ") + light.name, rim, window, ratio).constData());
    }
  }
};

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
