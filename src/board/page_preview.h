// The pages of a report on the screen, with the zoom list, the zoom buttons and Ctrl+wheel: the
// print dialog's preview and the larger preview window are each one of these.
#pragma once

#include <QComboBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "pages/laid_out_page.h"
#include "pages/page_setup.h"

namespace jadvalon {

class IconSet;
class UiTexts;

// The zoom list of the preview, in per cent.
inline constexpr std::array<int, 13> kPreviewZoomPercents{10,  25,  35,  50,  75,  100, 125,
                                                          150, 175, 200, 250, 300, 400};
inline constexpr int kPreviewDefaultZoom = 5;  // 100 %

class PagePreview : public QWidget {
  Q_OBJECT

 public:
  PagePreview(const UiTexts& texts, const IconSet& icons, QWidget* parent = nullptr);

  // Shows these pages (kept by the caller while shown) on sheets of this paper.
  void showPages(const PagedReport* pages, PaperSize paper);
  // Step of the zoom list, clamped to it.
  void setZoomStep(int step);
  int zoomStep() const { return zoomStep_; }
  void zoomIn() { setZoomStep(zoomStep_ + 1); }
  void zoomOut() { setZoomStep(zoomStep_ - 1); }
  void retranslate();

  QPrintPreviewWidget* view() const { return view_; }
  QComboBox* zoomList() const { return cu; }

  // Paints the pages on a printer (the preview's own, or one from the print dialog).
  static void printPages(QPrinter& printer, const PagedReport& pages, PaperSize paper);
  // The system's print dialog for these pages; they are printed when the user confirms.
  static void printWithDialog(QWidget* parent, const PagedReport& pages, PaperSize paper);
  // The larger preview window, modal, until its full-size button or the window is closed.
  static void showLargeWindow(QWidget* parent, const UiTexts& texts, const IconSet& icons,
                              const PagedReport& pages, PaperSize paper);

 signals:
  // The full-size button: the dialog opens the large window, the large window closes.
  void fullSizeRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const UiTexts& texts_;
  QPrinter printer_;
  QPrintPreviewWidget* view_ = nullptr;
  QComboBox* cu = nullptr;        // cu — the zoom list
  QToolButton* spmin = nullptr;   // spmin — zoom out
  QToolButton* sp100p = nullptr;  // sp100p — back to 100 %
  QToolButton* spmax = nullptr;   // spmax — zoom in
  QToolButton* spfull = nullptr;  // spfull — the larger window
  const PagedReport* pages_ = nullptr;
  PaperSize paper_ = PaperSize::A4;
  int zoomStep_ = kPreviewDefaultZoom;
};

}  // namespace jadvalon
