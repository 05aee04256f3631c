// Measuring, ruling and filling a printed table.
#include "truss/print/print_table.h"

#include <algorithm>

namespace kalvo::truss {
namespace {

// The title with its blank line, the header and one row.
constexpr int kLinesToStart = 5;

// The x of the left edge of every cell of a row, and of the right edge of the last.
std::vector<int> CellEdges(Canvas& canvas, const PrintTable& table, int left) {
  std::vector<int> edges{left};
  for (const ColumnGroup& column : table.columns) {
    canvas.SetFont(table.header_font);
    const int title_share = canvas.TextExtent(column.title).width / column.Parts();
    canvas.SetFont(kPrintSmallFont);
    for (int part = 0; part < column.Parts(); ++part) {
      int width = title_share;
      for (const auto& row : table.rows) {
        width = std::max(width, canvas.TextExtent(" " + row[edges.size() - 1] + " ").width);
      }
      edges.push_back(edges.back() + width);
    }
  }
  return edges;
}

void PrintHeader(PrintPage& page, const PrintTable& table, const std::vector<int>& edges) {
  page.PrintText(table.title);
  page.PrintNewLine(2);
  Canvas& canvas = page.canvas();
  canvas.SetFont(table.header_font);
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kMiddle);
  page.PrintGroupHeader(table.columns, edges,
                        [&](const Rect& cell, const std::string& text) { canvas.Text(cell.Center(), text); });
}

void PrintRow(PrintPage& page, const std::vector<std::string>& row, const std::vector<int>& edges) {
  Canvas& canvas = page.canvas();
  canvas.SetFont(kPrintSmallFont);
  canvas.SetTextAlign(AlignX::kRight, AlignY::kMiddle);
  const int space = canvas.TextExtent(" ").width;
  const std::vector<Rect> cells = page.RuleCells(edges, kPrintLineHeight);
  for (size_t i = 0; i < row.size(); ++i) canvas.Text({cells[i].right - space, cells[i].Center().y}, row[i]);
}

}  // namespace

void PrintTablePages(PrintPage& page, const PrintTable& table) {
  const std::vector<int> edges = CellEdges(page.canvas(), table, page.Rest().left);
  page.MoveDown(kPrintLineHeight);
  page.MakeRoom(kLinesToStart * kPrintLineHeight);
  page.PrintTableRows(
      std::ssize(table.rows), [&] { PrintHeader(page, table, edges); },
      [&](int row) { PrintRow(page, table.rows[row], edges); });
}

}  // namespace kalvo::truss
