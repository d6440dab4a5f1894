// Showing pages in Qt's print preview, zoomed by the steps of the list.
#include "board/page_preview.h"

#include <QDialog>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "app/ui_texts.h"
#include "board/board_glyphs.h"
#include "i18n/lines.h"
#include "i18n/qt/icon_set.h"
#include "pages/page_painter.h"

namespace jadvalon {

// Builds a bar above the preview: the zoom list, the three zoom buttons, a stretch, and the
// full-size button at the right. Below it sits a QPrintPreviewWidget that draws on this widget's
// own screen-resolution printer. The zoom list gets one entry per element of kPreviewZoomPercents,
// in the same order, so a list index and a zoom step are the same number.
PagePreview::PagePreview(const UiTexts& texts, const IconSet& icons, QWidget* parent)
    : QWidget(parent), texts_(texts), printer_(QPrinter::ScreenResolution) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QHBoxLayout;
  cu = new QComboBox(this);
  cu->setObjectName(QStringLiteral("cu"));
  // For example, index 5 reads "100 %", which matches kPreviewDefaultZoom.
  for (const int percent : kPreviewZoomPercents) cu->addItem(QStringLiteral("%1 %").arg(percent));
  auto button = [this, &icons](const char* name, const char* picture) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(QIcon(icons.picture(QString::fromLatin1(picture))));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    return b;
  };
  spmin = button("spmin", "24x24/kichraytirish.bmp");
  sp100p = button("sp100p", "24x24/asl_olcham.bmp");
  spmax = button("spmax", "24x24/kattalash.bmp");
  spfull = button("spfull", "24x24/asl_olcham.bmp");
  // The bitmap that button() loaded for spfull is replaced at once by a drawn glyph in the
  // widget's text colour.
  spfull->setIcon(boardGlyph(BoardGlyph::FullScreen, palette().color(QPalette::WindowText)));
  bar->addWidget(cu);
  for (QToolButton* b : {spmin, sp100p, spmax}) bar->addWidget(b);
  bar->addStretch(1);
  bar->addWidget(spfull);
  column->addLayout(bar);
  // With a full page, painting starts at the paper's corner rather than inside the printer's
  // margins, as it also does in printPages.
  printer_.setFullPage(true);
  view_ = new QPrintPreviewWidget(&printer_, this);
  view_->setObjectName(QStringLiteral("browser"));
  column->addWidget(view_, 1);
  // Ctrl+wheel over the pages zooms instead of scrolling.
  for (QGraphicsView* graphics : view_->findChildren<QGraphicsView*>())
    graphics->viewport()->installEventFilter(this);
  // Wheel events are caught both on the preview widget itself and on the viewports of the graphics
  // views that exist inside it at this point.
  view_->installEventFilter(this);

  // The preview widget emits paintRequested whenever it redraws. Until showPages has set pages_,
  // nothing is painted and the sheets stay blank.
  connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
    if (pages_) printPages(*printer, *pages_, paper_);
  });
  // activated fires only on a user's choice. The setCurrentIndex call inside setZoomStep therefore
  // does not come back here.
  connect(cu, &QComboBox::activated, this, &PagePreview::setZoomStep);
  connect(spmin, &QToolButton::clicked, this, &PagePreview::zoomOut);
  connect(spmax, &QToolButton::clicked, this, &PagePreview::zoomIn);
  connect(sp100p, &QToolButton::clicked, this, [this] { setZoomStep(kPreviewDefaultZoom); });
  connect(spfull, &QToolButton::clicked, this, &PagePreview::fullSizeRequested);
  // Texts are set after every button exists. The last step applies 100 % and puts the list on the
  // matching entry.
  retranslate();
  setZoomStep(kPreviewDefaultZoom);
}

// Only the tooltips depend on the language. The zoom entries and the 100 % hint are plain numbers.
void PagePreview::retranslate() {
  spmin->setToolTip(texts_.text(lines::kHintZoomOut));
  spmax->setToolTip(texts_.text(lines::kHintZoomIn));
  sp100p->setToolTip(QStringLiteral("100 %"));
  spfull->setToolTip(texts_.text(lines::kHintFullSizePreview));
}

// Keeps the pointer, not a copy. updatePreview asks for a fresh paintRequested, and the current
// step is applied again so the new pages show at the same zoom.
void PagePreview::showPages(const PagedReport* pages, PaperSize paper) {
  pages_ = pages;
  paper_ = paper;
  view_->updatePreview();
  setZoomStep(zoomStep_);
}

void PagePreview::setZoomStep(int step) {
  // Out-of-range steps stop at the ends of the list. For example, zoomIn at step 12 (400 %) asks
  // for 13 and stays at 12, and zoomOut at 0 stays at 0.
  zoomStep_ = std::clamp(step, 0, static_cast<int>(kPreviewZoomPercents.size()) - 1);
  cu->setCurrentIndex(zoomStep_);
  // CustomZoom makes the view use the factor below instead of a fit mode. Step 5 gives 100 / 100.0
  // = 1.0.
  view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
  view_->setZoomFactor(kPreviewZoomPercents[static_cast<std::size_t>(zoomStep_)] / 100.0);
}

// With Ctrl held, a positive vertical wheel delta zooms in one step and a negative one zooms out.
// The event is consumed even when the delta is zero, so the pages never scroll. All other events
// go on to QWidget.
bool PagePreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      if (wheel->angleDelta().y() > 0) zoomIn();
      if (wheel->angleDelta().y() < 0) zoomOut();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The layout, paper and the report's own landscape flag are set before the dialog opens so the
// dialog starts from them. If the user cancels, nothing is printed.
void PagePreview::printWithDialog(QWidget* parent, const PagedReport& pages, PaperSize paper) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(pageLayoutOf(paper, pages.landscape));
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  printPages(printer, pages, paper);
}

// The dialog and its PagePreview live on the stack, so the pages must outlive exec. The large
// preview's full-size button accepts the dialog, which closes it.
void PagePreview::showLargeWindow(QWidget* parent, const UiTexts& texts, const IconSet& icons,
                                  const PagedReport& pages, PaperSize paper) {
  QDialog window(parent);
  window.setObjectName(QStringLiteral("largePreview"));
  window.setWindowTitle(texts.text(lines::kPreviewTitle));
  auto* column = new QVBoxLayout(&window);
  auto* large = new PagePreview(texts, icons, &window);
  column->addWidget(large);
  large->showPages(&pages, paper);
  large->setZoomStep(kPreviewDefaultZoom);
  connect(large, &PagePreview::fullSizeRequested, &window, &QDialog::accept);
  window.resize(1200, 900);
  window.exec();
}

// The layout is set again here because the printer may be the preview's own or one from the print
// dialog. If the painter cannot begin, the call returns without printing.
void PagePreview::printPages(QPrinter& printer, const PagedReport& pages, PaperSize paper) {
  printer.setFullPage(true);
  printer.setPageLayout(pageLayoutOf(paper, pages.landscape));
  QPainter painter;
  if (!painter.begin(&printer)) return;
  // Device units per typographic point. At 96 dpi this is 96 / 72 ≈ 1.33, so a 10-point line spans
  // about 13.3 units.
  const double unitsPerPoint = printer.resolution() / 72.0;
  for (std::size_t i = 0; i < pages.pages.size(); ++i) {
    // Every page after the first starts a new sheet.
    if (i > 0) printer.newPage();
    PagePainter::paint(painter, pages.pages[i], unitsPerPoint);
  }
  painter.end();
}

}  // namespace jadvalon
