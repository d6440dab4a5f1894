// Writing the pages into a PDF file.
#include "pages/pdf_report_writer.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "pages/page_painter.h"
#include "pages/report_paginator.h"
#include "pages/text_measure.h"

namespace jadvalon {
namespace {

// Device units per point: fine enough that no position is rounded visibly.
constexpr int kUnitsPerPoint = 10;

}  // namespace

QByteArray PdfReportWriter::render(const Report& report) const {
  TextMeasure measure;
  // The setup may leave the orientation open; the paginator then picks it, and the layout below
  // follows `paged.landscape` rather than the setup.
  const PagedReport paged = ReportPaginator(report, measure).layout(setup_);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer and painter live only inside this block, so both are finished before the buffer's
    // bytes are taken below.
    QPdfWriter pdf(&buffer);
    // 72 × 10 dots per inch gives 10 device units per point, the same factor handed to the painter
    // for each page.
    pdf.setResolution(72 * kUnitsPerPoint);
    pdf.setPageLayout(pageLayoutOf(setup_.paper, paged.landscape));
    pdf.setTitle(QString::fromUtf8(report.title));
    pdf.setCreator(QStringLiteral("Jadvalon"));
    QPainter painter;
    // A painter that cannot start yields an empty array, which `write` reports as a drawing
    // failure.
    if (!painter.begin(&pdf)) return {};
    for (std::size_t i = 0; i < paged.pages.size(); ++i) {
      // The writer starts with one page, so a new one is opened only before the second and later
      // pages.
      if (i > 0) pdf.newPage();
      PagePainter::paint(painter, paged.pages[i], kUnitsPerPoint);
    }
    painter.end();
  }
  return buffer.data();
}

WriteResult PdfReportWriter::write(const Report& report,
                                   const std::filesystem::path& target) const {
  const WriteTarget resolved = resolveWriteTarget(target);
  // A refused target is answered before any layout or drawing is done.
  if (!resolved.refusal.ok()) return resolved.refusal;
  const QByteArray bytes = render(report);
  if (bytes.isEmpty()) return {WriteError::Other, "the PDF pages could not be drawn"};
  return writeFileAtomically(target,
                             std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size())));
}

}  // namespace jadvalon
