// The settings dialog of styles and icon sets.
#include "app/appearance_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/style_manager.h"
#include "app/tf_xabar.h"
#include "app/ui_texts.h"
#include "i18n/lines.h"
#include "i18n/qt/path_text.h"

namespace jadvalon {

// Each choice takes effect at once: a row change applies that style, and a radio or picture click
// selects that icon set. The OK button therefore only closes the dialog, and closing undoes
// nothing.
AppearanceDialog::AppearanceDialog(StyleManager& styles, IconSet& icons, const UiTexts& texts,
                                   QWidget* parent)
    : QDialog(parent), styleManager_(styles), icons_(icons), texts_(texts) {
  setObjectName(QStringLiteral("appearanceDialog"));
  const UiTexts& t = texts_;
  setWindowTitle(t.title(lines::kMenuAppearance));

  auto* styleLabel = new QLabel(t.text(lines::kStyleListLabel), this);
  styles_ = new QListWidget(this);
  styles_->setObjectName(QStringLiteral("styleList"));
  // Rows follow catalogue order, so a row number is the catalogue position that applyStyle hands
  // to the style manager.
  for (int i = 0; i < StyleCatalogue::count(); ++i) styles_->addItem(StyleCatalogue::at(i).name);
  // This is set before the currentRowChanged connection below, so showing the current style does
  // not apply it a second time.
  styles_->setCurrentRow(styleManager_.current());
  styles_->setMinimumSize(240, 300);
  styleLabel->setBuddy(styles_);
  connect(styles_, &QListWidget::currentRowChanged, this, &AppearanceDialog::applyStyle);

  auto* sets = new QGroupBox(t.text(lines::kIconSetLabel), this);
  auto* grid = new QGridLayout(sets);
  // Column k holds set k's picture above its radio button, which is labelled k + 1: set 0 shows as
  // 1 and set 3 as 4.
  for (int k = 0; k < IconSet::kSetCount; ++k) {
    auto* picture = new QToolButton(sets);
    picture->setObjectName(QStringLiteral("iconSetPicture%1").arg(k));
    picture->setIconSize(QSize(32, 32));
    // Every set shows the same 32x32 picture file, so the sets can be compared side by side.
    picture->setIcon(QIcon(icons_.pictureOf(k, QStringLiteral("32x32/Sinf.bmp"))));
    picture->setMinimumSize(48, 48);
    // The picture is checkable so that showIconSet can draw the chosen set's picture pressed.
    picture->setCheckable(true);
    auto* radio = new QRadioButton(QString::number(k + 1), sets);
    radio->setObjectName(QStringLiteral("iconSetRadio%1").arg(k));
    grid->addWidget(picture, 0, k, Qt::AlignHCenter);
    grid->addWidget(radio, 1, k, Qt::AlignHCenter);
    pictures_[static_cast<std::size_t>(k)] = picture;
    radios_[static_cast<std::size_t>(k)] = radio;
    // A click on a picture picks its set like its radio button.
    connect(picture, &QToolButton::clicked, radio, [radio] { radio->setChecked(true); });
    // Only the radio being turned on acts. The current() check stops a loop when showIconSet
    // checks the radio of a set that is already selected.
    connect(radio, &QRadioButton::toggled, this, [this, k](bool on) {
      if (on && icons_.current() != k) icons_.select(k);
    });
  }
  // Whatever selects a set, the radios and pictures here follow it through this connection.
  connect(&icons_, &IconSet::changed, this, &AppearanceDialog::showIconSet);
  showIconSet(icons_.current());

  auto* ok = new QPushButton(t.text(lines::kOk), this);
  ok->setObjectName(QStringLiteral("Btok"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(styleLabel);
  layout->addWidget(styles_, 1);
  layout->addWidget(sets);
  layout->addLayout(buttons);
}

// Radios that share the group box are auto-exclusive, so checking the chosen one unchecks the
// rest. Checking it only when it is unchecked avoids a needless toggled signal.
void AppearanceDialog::showIconSet(int set) {
  for (int k = 0; k < IconSet::kSetCount; ++k) {
    const bool chosen = k == set;
    QRadioButton* radio = radios_[static_cast<std::size_t>(k)];
    if (chosen && !radio->isChecked()) radio->setChecked(true);
    // The chosen set's picture is drawn pressed, the others flat.
    pictures_[static_cast<std::size_t>(k)]->setAutoRaise(!chosen);
    pictures_[static_cast<std::size_t>(k)]->setChecked(chosen);
  }
}

void AppearanceDialog::applyStyle(int position) {
  // QListWidget reports -1 when no row is current, and then there is no style to apply.
  if (position < 0) return;
  // The style is applied even when it could not be remembered: nothing is lost but the choice
  // for the next start.
  if (!styleManager_.apply(position)) {
    TFxabar::showMessage(this, texts_,
                         texts_.text(lines::kSettingNotSaved) + QLatin1Char('\n') +
                             qStringFromPath(styleManager_.indexFile()),
                         Severity::Warning);
  }
}

}  // namespace jadvalon
