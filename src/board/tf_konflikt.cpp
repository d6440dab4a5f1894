// The conflict dialog.
#include "board/tf_konflikt.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "app/ui_texts.h"
#include "i18n/lines.h"

namespace jadvalon {
namespace {

// The y of the first conflict row; row n sits at kRowTop + (n - 1) * kRowPitch, so row 3 is at 32
// + 2 * 30 = 92.
constexpr int kRowTop = 32;
// The vertical distance between rows. The same pitch also sizes the accept/cancel panel and the
// dialog's height.
constexpr int kRowPitch = 30;
constexpr int kRowLeft = 10;
const QColor kFrameColour(100, 100, 100);

// lkonf1..3 and Lkonf4..6 are spelt so in the form the program was first made with.
QString labelName(int row) {
  // Rows 1 to 3 and every row above 6 get a lower-case 'l'; rows 4 to 6 get 'L'. So row 2 gives
  // "lkonf2", row 5 gives "Lkonf5" and row 7 gives "lkonf7".
  return QStringLiteral("%1konf%2")
      .arg(row <= 3 || row > 6 ? QLatin1Char('l') : QLatin1Char('L'))
      .arg(row);
}

}  // namespace

// The dialog is modal and frameless, and it paints its own title band in paintEvent. The accept
// and cancel rows live on a panel that fill moves below the last shown conflict row.
TFkonflikt::TFkonflikt(const UiTexts& texts, const TileStyle& style, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), texts_(texts), style_(style) {
  setObjectName(QStringLiteral("TFkonflikt"));
  setModal(true);
  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("konflikt_panel"));
  // The panel holds exactly two rows: Shok at y 0 and Shno one pitch lower.
  panel_->setFixedSize(ConflictRow::kWidth, 2 * kRowPitch);
  const QColor outcomeColour(210, 210, 210);
  Shok =
      new ConflictRow(QStringLiteral("Shok"), QStringLiteral("Lok"), outcomeColour, style_, panel_);
  Shno =
      new ConflictRow(QStringLiteral("Shno"), QStringLiteral("Lno"), outcomeColour, style_, panel_);
  Shok->move(0, 0);
  Shno->move(0, kRowPitch);
  // The accept and cancel rows end the dialog with the negative outcomes, which cannot be confused
  // with a 0-based row index.
  connect(Shok, &ConflictRow::clicked, this, [this] { finish(kAcceptAll); });
  connect(Shno, &ConflictRow::clicked, this, [this] { finish(kCancel); });
  // Creates rows Shkonf1 to Shkonf6 at once through rowAt (indices 0 to 5) and hides them, so all
  // six exist before the first fill.
  for (int i = 1; i <= 6; ++i) rowAt(i - 1)->hide();
  connect(&texts_, &UiTexts::changed, this, &TFkonflikt::retranslate);
  retranslate();
  // An empty fill gives shown_ 0 and a dialog 100 pixels high, with the panel at y 33.
  fill({});
}

void TFkonflikt::retranslate() {
  setWindowTitle(texts_.text(lines::kConflictDialogTitle));
  Shok->setText(texts_.text(lines::kConflictAcceptAll));
  Shno->setText(texts_.text(lines::kCancel));
  update();
}

void TFkonflikt::setAcceptPicture(const QPixmap& picture) {
  Shok->setPicture(picture, QStringLiteral("Image1"));
}

// Grows rows_ until `index` exists, then returns that row. Each new row is numbered n = size + 1
// and placed by n. Its click lambda captures n, so pressing Shkonf3 finishes with outcome 2.
ConflictRow* TFkonflikt::rowAt(int index) {
  while (static_cast<int>(rows_.size()) <= index) {
    const int n = static_cast<int>(rows_.size()) + 1;
    auto* row = new ConflictRow(QStringLiteral("Shkonf%1").arg(n), labelName(n),
                                QColor(230, 230, 230), style_, this);
    row->move(kRowLeft, kRowTop + (n - 1) * kRowPitch);
    connect(row, &ConflictRow::clicked, this, [this, n] { finish(n - 1); });
    rows_.push_back(row);
  }
  return rows_[static_cast<std::size_t>(index)];
}

ConflictRow* TFkonflikt::row(int index) const {
  // Returns null for any index at or past shown_, even when a hidden row widget exists there from
  // an earlier, longer fill.
  return index >= 0 && index < shown_ ? rows_[static_cast<std::size_t>(index)] : nullptr;
}

void TFkonflikt::fill(const std::vector<Row>& rows) {
  // shown_ comes only from `rows`; rowAt creates any rows beyond those already made, so a list
  // longer than six grows the dialog.
  shown_ = static_cast<int>(rows.size());
  for (int i = 0; i < shown_; ++i) {
    const Row& data = rows[static_cast<std::size_t>(i)];
    ConflictRow* row = rowAt(i);
    row->setText(data.text);
    row->setTile(data.tiles, data.tileCount, data.kind, QStringLiteral("skonf%1").arg(i + 1));
    row->show();
  }
  // Rows left over from a longer earlier fill are hidden, not deleted, and can be reused by the
  // next fill.
  for (int i = shown_; i < static_cast<int>(rows_.size()); ++i)
    rows_[static_cast<std::size_t>(i)]->hide();
  // With 3 rows the panel goes to y 3 * 30 + 33 = 123 and the dialog is 3 * 30 + 100 = 190 pixels
  // high.
  panel_->move(kRowLeft, shown_ * kRowPitch + 33);
  setFixedSize(kWidth, shown_ * kRowPitch + 100);
}

QRect TFkonflikt::placement(int count, const QPoint& cursor, const QRect& screen) {
  // The size matches what fill gives for `count` rows. The dialog is only ever moved left or up,
  // never right or down, and its left and top edges are not checked.
  QRect area(cursor, QSize(kWidth, count * kRowPitch + 100));
  // For example, with a screen right edge of 1919 and the cursor at x 1700, the area's right edge
  // is 1700 + 359 = 2059. It is moved back so that its right edge is 1919 and its left edge 1560.
  if (area.right() > screen.right()) area.moveRight(screen.right());
  if (area.bottom() > screen.bottom() - 40) area.moveBottom(screen.bottom() - 40);
  return area;
}

int TFkonflikt::choose(const std::vector<Row>& rows, const QPoint& cursor) {
  fill(rows);
  // Reset before exec, so closing the dialog without clicking a row returns kCancel, not the
  // previous outcome.
  outcome_ = kCancel;
  const QScreen* screen = QGuiApplication::screenAt(cursor);
  // A cursor outside every screen falls back to the primary screen. With no screen at all, the
  // dialog opens at the cursor unclamped.
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  const QRect area =
      screen != nullptr ? placement(shown_, cursor, screen->geometry()) : QRect(cursor, size());
  move(area.topLeft());
  exec();
  return outcome_;
}

void TFkonflikt::finish(int outcome) {
  // The outcome is stored before accept() so that exec has returned by the time choose reads
  // outcome_.
  outcome_ = outcome;
  accept();
}

void TFkonflikt::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect all = rect();
  // The whole dialog is filled with the frame colour first. The inner area then covers it, leaving
  // a 5-pixel border at the sides and bottom and the title band at the top.
  painter.fillRect(all, kFrameColour);
  painter.fillRect(all.adjusted(5, kTitleHeight, -5, -5), palette().color(QPalette::Window));
  painter.setPen(Qt::white);
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  // The title is drawn in white bold inside the top kTitleHeight pixels, with 8 pixels of margin
  // on each side.
  painter.drawText(QRect(8, 0, all.width() - 16, kTitleHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   windowTitle());
}

}  // namespace jadvalon
