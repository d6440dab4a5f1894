// Paper sizes in points.
#include "pages/page_setup.h"

namespace jadvalon {

QSizeF paperSizePoints(PaperSize paper, bool landscape) {
  // ISO 216: A4 is 210 x 297 mm, A3 297 x 420 mm.
  const QSizeF portrait = paper == PaperSize::A3 ? QSizeF(841.89, 1190.55) : QSizeF(595.28, 841.89);
  return landscape ? portrait.transposed() : portrait;
}

QPageLayout pageLayoutOf(PaperSize paper, bool landscape) {
  return QPageLayout(QPageSize(paper == PaperSize::A3 ? QPageSize::A3 : QPageSize::A4),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

}  // namespace jadvalon
