// Writing a text grid to one worksheet with libxlsxwriter.
#include "reports/grid_workbook.h"

#include <algorithm>

#include "reports/workbook_file.h"
#include "reports/worksheet_names.h"

namespace jadvalon {

namespace {

// A pixel width divided by this gives the width libxlsxwriter takes in characters, so the default
// 64 pixels become about 8.5 characters.
constexpr double kPixelsPerCharacter = 7.5;  // a spreadsheet column width is in characters

// Builds one cell format for the grid: thin border, the text number format "@" so texts such as
// "08" stay as typed, the grid's font and alignment, and a solid fill for fixed cells.
lxw_format* gridFormat(lxw_workbook* workbook, const TextGrid& grid, bool fixed) {
  lxw_format* f = workbook_add_format(workbook);
  format_set_border(f, LXW_BORDER_THIN);
  format_set_num_format(f, "@");
  if (grid.centred) format_set_align(f, LXW_ALIGN_CENTER);
  format_set_font_name(f, grid.fontName.c_str());
  format_set_font_size(f, grid.fontSize);
  if (fixed) {
    // The mask keeps the low 24 bits, the 0xRRGGBB colour, and drops anything above them.
    format_set_bg_color(f, grid.fixedColour & 0xFFFFFF);
    format_set_pattern(f, LXW_PATTERN_SOLID);
  }
  return f;
}

// Two formats are made per sheet and shared by all its cells, one for fixed cells and one for
// plain cells.
void writeSheet(lxw_workbook* workbook, lxw_worksheet* sheet, const TextGrid& grid) {
  lxw_format* plain = gridFormat(workbook, grid, false);
  lxw_format* fixed = gridFormat(workbook, grid, true);

  std::size_t columns = grid.columnWidths.size();
  // The sheet is as wide as the longest row or the width list, whichever is larger, so a row
  // longer than the widths still gets columns of 64 pixels.
  for (const auto& row : grid.rows) columns = std::max(columns, row.size());
  for (std::size_t c = 0; c < columns; ++c) {
    const int pixels = c < grid.columnWidths.size() ? grid.columnWidths[c] : 64;
    worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                         pixels / kPixelsPerCharacter, nullptr);
  }
  // Every cell of the rectangle gets its border, also where a row has fewer texts.
  for (std::size_t r = 0; r < grid.rows.size(); ++r) {
    for (std::size_t c = 0; c < columns; ++c) {
      // A cell is fixed when it lies in the first fixedRows rows or the first fixedColumns
      // columns; with 1 and 1, both the header row and the label column are coloured.
      const bool isFixed =
          static_cast<int>(r) < grid.fixedRows || static_cast<int>(c) < grid.fixedColumns;
      const std::string& text = c < grid.rows[r].size() ? grid.rows[r][c] : std::string();
      worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                             text.c_str(), isFixed ? fixed : plain);
    }
  }
}

}  // namespace

WriteResult writeGridWorkbook(const TextGrid& grid, const std::filesystem::path& target) {
  // One grid with an empty name, which the overload below recognises and leaves to the default
  // sheet name.
  return writeGridWorkbook(std::vector<NamedGrid>{{std::string(), grid}}, target);
}

WriteResult writeGridWorkbook(const std::vector<NamedGrid>& sheets,
                              const std::filesystem::path& target) {
  WorkbookFile file(target);
  lxw_workbook* workbook = file.workbook();
  // Without a workbook nothing is written, and finish() reports the outcome.
  if (!workbook) return file.finish();
  std::vector<std::string> wanted;
  for (const NamedGrid& sheet : sheets) wanted.push_back(sheet.name);
  // A grid without a name of its own gets the spreadsheet program's default name.
  const bool unnamed = sheets.size() == 1 && sheets.front().name.empty();
  // Names are made from all the requested names together, so duplicates can be told apart;
  // names[i] belongs to sheets[i].
  const std::vector<std::string> names = worksheetNames(wanted);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    // A null name makes libxlsxwriter choose its default sheet name.
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, unnamed ? nullptr : names[i].c_str());
    writeSheet(workbook, sheet, sheets[i].grid);
  }
  return file.finish();
}

}  // namespace jadvalon
