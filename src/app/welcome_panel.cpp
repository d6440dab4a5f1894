// The welcome panel.
#include "app/welcome_panel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/link_colour.h"
#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "i18n/qt/icon_set.h"

namespace jadvalon {
namespace {

// Builds one of the three large action buttons: text under a 48-pixel icon, at least 150 by 100
// pixels, and drawn flat until the mouse is over it.
QToolButton* bigButton(const char* name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setIconSize(QSize(48, 48));
  button->setMinimumSize(150, 100);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

WelcomePanel::WelcomePanel(const UiTexts& texts, const IconSet& icons, QWidget* parent)
    : QFrame(parent), texts_(texts), icons_(icons) {
  setObjectName(QStringLiteral("Pkirish"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);

  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("welcomeTitle"));
  QFont big = title_->font();
  // The title's font is the label's default size times 1.6, bold; a 9-point default becomes 14.4
  // points.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  title_->setFont(big);
  title_->setAlignment(Qt::AlignCenter);

  spyaratish = bigButton("spyaratish", this);
  Spochish = bigButton("Spochish", this);
  Spmisollar = bigButton("Spmisollar", this);
  connect(spyaratish, &QToolButton::clicked, this, &WelcomePanel::newRequested);
  connect(Spochish, &QToolButton::clicked, this, &WelcomePanel::openRequested);
  connect(Spmisollar, &QToolButton::clicked, this, &WelcomePanel::examplesRequested);

  Lof = new QLabel(this);
  Lof->setObjectName(QStringLiteral("Lof"));
  Lof->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* links = new QVBoxLayout;
  links->setSpacing(0);
  // One link button is made for each entry of links_, kRecentProjects of them, and never more;
  // setRecentProjects later only shows, hides, labels and hints them.
  for (std::size_t i = 0; i < links_.size(); ++i) {
    auto* link = new QPushButton(this);
    // The first link is named lfnomi, the others lfnomi2 to lfnomi5, since the suffix is i + 1 for
    // i from 1.
    link->setObjectName(i == 0 ? QStringLiteral("lfnomi") : QStringLiteral("lfnomi%1").arg(i + 1));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    QFont linkFont = link->font();
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    // The lambda holds the index, not a path: it reads paths_ at the moment of the click, so a
    // later setRecentProjects changes what the link opens without reconnecting, and the bound
    // check keeps a click from reading past a shorter list.
    connect(link, &QPushButton::clicked, this, [this, i] {
      if (static_cast<qsizetype>(i) < paths_.size())
        emit lastProjectRequested(paths_[static_cast<qsizetype>(i)]);
    });
    links->addWidget(link);
    links_[i] = link;
  }
  // lfnomi points at the same widget as links_[0], the newest project's link.
  lfnomi = links_[0];
  // Called only after the loop, because colourLinks walks the whole links_ array and needs every
  // button in it.
  colourLinks();

  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(spyaratish);
  row->addWidget(Spochish);
  row->addWidget(Spmisollar);
  row->addStretch(1);
  auto* last = new QHBoxLayout;
  last->addWidget(Lof, 0, Qt::AlignTop);
  last->addLayout(links, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(32, 24, 32, 24);
  layout->addWidget(title_);
  layout->addSpacing(16);
  layout->addLayout(row);
  layout->addSpacing(16);
  layout->addLayout(last);
  setMinimumWidth(560);

  // Starts with an empty list, so the caption and every link are hidden until the owner supplies
  // projects.
  setRecentProjects({});
  retranslate();
  reloadPictures();
  connect(&texts_, &UiTexts::changed, this, &WelcomePanel::retranslate);
  connect(&icons_, &IconSet::changed, this, &WelcomePanel::reloadPictures);
}

void WelcomePanel::retranslate() {
  const UiTexts& t = texts_;
  title_->setText(t.text(lines::kMainWindowTitle));
  spyaratish->setText(t.text(lines::kStartNewProject));
  Spochish->setText(t.text(lines::kStartOpenProject));
  Spmisollar->setText(t.text(lines::kStartExamples));
  // The caption's wording depends on the count: more than one path takes the recent-projects text;
  // one path, or none, takes the last-project text.
  Lof->setText(t.text(paths_.size() > 1 ? lines::kRecentProjectsLabel : lines::kStartLastProject));
}

void WelcomePanel::reloadPictures() {
  spyaratish->setIcon(QIcon(icons_.picture(QStringLiteral("48x48/yaratish.bmp"))));
  Spochish->setIcon(QIcon(icons_.picture(QStringLiteral("48x48/ochish.bmp"))));
  Spmisollar->setIcon(QIcon(icons_.picture(QStringLiteral("48x48/misollar.bmp"))));
}

void WelcomePanel::setRecentProjects(const QStringList& paths) {
  // Paths past kRecentProjects are dropped: with seven given, only the first five are kept.
  paths_ = paths.mid(0, kRecentProjects);
  Lof->setVisible(!paths_.isEmpty());
  for (std::size_t i = 0; i < links_.size(); ++i) {
    const bool shown = static_cast<qsizetype>(i) < paths_.size();
    links_[i]->setVisible(shown);
    links_[i]->setToolTip(shown ? paths_[static_cast<qsizetype>(i)] : QString());
  }
  // Retranslate runs after paths_ is replaced because the caption's wording depends on its size;
  // updateLinkText then writes the new paths into the links.
  retranslate();
  updateLinkText();
}

void WelcomePanel::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  // Only a palette change needs this, because the link colour is written into a fixed style sheet.
  if (event->type() == QEvent::PaletteChange) colourLinks();
}

void WelcomePanel::colourLinks() {
  // A style sheet keeps the colour it was given, so each new palette gives the link its colour
  // again; "palette(link)" would stay the first style's.
  const QString sheet = QStringLiteral(
                            "QPushButton { color: %1; text-align: left; "
                            "border: none; padding: 2px; }")
                            .arg(linkColour(palette()).name());
  for (QPushButton* link : links_) link->setStyleSheet(sheet);
}

void WelcomePanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  updateLinkText();
}

void WelcomePanel::updateLinkText() {
  // A long path is shortened in the middle; the hint always holds all of it.
  const int room = std::max(120, width() - Lof->sizeHint().width() - 90);
  for (std::size_t i = 0; i < links_.size(); ++i) {
    const QString path =
        static_cast<qsizetype>(i) < paths_.size() ? paths_[static_cast<qsizetype>(i)] : QString();
    // A link beyond the list gets an empty text; a path that is too long loses its middle, keeping
    // its start and its file name.
    links_[i]->setText(QFontMetrics(links_[i]->font()).elidedText(path, Qt::ElideMiddle, room));
  }
}

}  // namespace jadvalon
