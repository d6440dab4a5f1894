// `Sta` — the journal's list: one row per listed substitution record under a fixed header row,
// eight centred columns, selected rows in lilac with soft bands at their top and bottom, the
// others white.
#pragma once

#include <QTableWidget>
#include <vector>

namespace jadvalon {

class JournalGrid : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int kColumns = 8;
  // Pixel widths of the columns: number, date, week, day, period, class, absent, substitute.
  static constexpr int kColumnWidths[kColumns] = {40, 80, 70, 70, 70, 80, 250, 250};

  explicit JournalGrid(QWidget* parent = nullptr);

  void setHeaders(const QStringList& headers);
  // Rows of texts, one per listed record (each row kColumns texts).
  void setRows(const std::vector<QStringList>& rows);
  // The fill of a data row as it is painted: selected or not.
  static QColor rowFill(bool selected);
};

}  // namespace jadvalon
