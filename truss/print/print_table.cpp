// Measuring, ruling and filling a printed table.
#include "truss/print/print_table.h"

#include <algorithm>

namespace kalvo::truss {
namespace {

// The title with its blank line, the header and one row.
constexpr int kLinesToStart = 5;

int PartsOf(const PrintColumn& column) { return std::max<int>(1, std::ssize(column.subtitles)); }

// The x of the left edge of every cell of a row, and of the right edge of the last.
std::vector<int> CellEdges(Canvas& canvas, const PrintTable& table, int left) {
  std::vector<int> edges{left};
  for (const PrintColumn& column : table.columns) {
    canvas.SetFont(table.header_font);
    const int title_share = canvas.TextExtent(column.title).width / PartsOf(column);
    canvas.SetFont(kPrintSmallFont);
    for (int part = 0; part < PartsOf(column); ++part) {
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
  PrintHeading(page, table.title);
  Canvas& canvas = page.canvas();
  canvas.SetFont(table.header_font);
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kMiddle);
  const int top = page.Rest().top;
  const int middle = top + kPrintLineHeight;
  const int bottom = middle + kPrintLineHeight;
  auto edge = edges.begin();
  for (const PrintColumn& column : table.columns) {
    const Rect box{edge[0], top, edge[PartsOf(column)], bottom};
    canvas.Rectangle(box);
    canvas.Text({box.Center().x, column.subtitles.empty() ? middle : (top + middle) / 2}, column.title);
    for (size_t part = 0; part < column.subtitles.size(); ++part) {
      const Rect cell{edge[part], middle, edge[part + 1], bottom};
      if (PartsOf(column) > 1) canvas.Rectangle(cell);
      canvas.Text(cell.Center(), column.subtitles[part]);
    }
    edge += PartsOf(column);
  }
  page.MoveDown(bottom - top);
}

void PrintRow(PrintPage& page, const std::vector<std::string>& row, const std::vector<int>& edges) {
  Canvas& canvas = page.canvas();
  canvas.SetFont(kPrintSmallFont);
  canvas.SetTextAlign(AlignX::kRight, AlignY::kMiddle);
  const int space = canvas.TextExtent(" ").width;
  for (size_t i = 0; i < row.size(); ++i) {
    const Rect cell{edges[i], page.Rest().top, edges[i + 1], page.Rest().top + kPrintLineHeight};
    canvas.Rectangle(cell);
    canvas.Text({cell.right - space, cell.Center().y}, row[i]);
  }
  page.MoveDown(kPrintLineHeight);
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
