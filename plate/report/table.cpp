/*
 * Prints a table with ruled cells, a numbered first column and grouped headings. The printer works
 * out the column edges once, and the header and all rows use them, so the rules line up from row
 * to row. PrintTable hands header and rows over as callbacks, and the page's row routine decides
 * when each is drawn.
 */
#include "plate/report/table.h"

#include <algorithm>

#include "platform/system/text.h"

namespace kalvo::plate {
namespace {

constexpr double kNumberColumnMm = 15;
constexpr double kEmPerTextHeight = 0.87;

// Holds references to the page and the table, so both must outlive it. `edges_` has one entry more
// than there are columns, the number column included.
class TablePrinter {
 public:
  TablePrinter(PrintLayout& page, const Table& table) : page_(page), table_(table) {
    const Rect& body = page.body();
    // A table wider than the page's body is narrowed to it.
    const int width = std::min(page.Pixels(table.width_mm), body.Width());
    int columns = 0;
    for (const ColumnGroup& group : table.groups) columns += group.Parts();
    // Whole pixels only: 1000 pixels over 3 columns give 333 each, and the table ends one pixel
    // short. The groups must have at least one part between them, because their number is the
    // divisor.
    const int column_width = (width - page.Pixels(kNumberColumnMm)) / columns;
    edges_ = {body.left + (table.centred ? (body.Width() - width) / 2 : 0)};
    edges_.push_back(edges_.back() + page.Pixels(kNumberColumnMm));
    for (int column = 0; column < columns; ++column) edges_.push_back(edges_.back() + column_width);
    groups_.push_back({"N"});
    groups_.insert(groups_.end(), table.groups.begin(), table.groups.end());
  }

  void PrintHeader() {
    page_.PrintGroupHeader(groups_, edges_, [&](const Rect& cell, const std::string& text) {
      PrintCellText(cell, text, AlignX::kCenter, AlignY::kMiddle);
    });
  }

  void PrintRow(int index) {
    const std::vector<Rect> cells = page_.RuleCells(edges_, page_.line_height());
    PrintCellText(cells[0], Format("%d ", index), AlignX::kRight, AlignY::kBottom);
    // Cell 0 holds the row number, so value i goes into cell i + 1; a row may not have more values
    // than the groups have parts.
    for (std::size_t i = 0; i < table_.rows[index].size(); ++i) {
      PrintCellText(cells[i + 1], Format("%10.2f ", table_.rows[index][i]), AlignX::kRight, AlignY::kBottom);
    }
  }

 private:
  // Titles are centred in their cells, values stand on the row's lower line. Made smaller when it would not
  // fit.
  void PrintCellText(const Rect& cell, const std::string& text, AlignX align, AlignY align_y) {
    Canvas& canvas = page_.canvas();
    const Canvas::Guard guard(canvas);
    Font font{.size = table_.text_height * page_.line_height() * kEmPerTextHeight};
    canvas.SetFont(font);
    const double room = cell.Width() - page_.Pixels(1.5);
    // The text is measured at full size first. With room for 90 pixels and a width of 120 the font
    // shrinks to 0.75 of its size; shorter texts are never enlarged, and the lower bound of 1
    // avoids a division by zero for an empty text.
    font.size *= std::min(1.0, room / std::max(canvas.TextExtent(text).width, 1));
    canvas.SetFont(font);
    canvas.SetTextAlign(align, align_y);
    canvas.Text({align == AlignX::kRight ? cell.right : cell.Center().x,
                 align_y == AlignY::kBottom ? cell.bottom : cell.Center().y},
                text);
  }

  PrintLayout& page_;
  const Table& table_;
  std::vector<int> edges_;
  std::vector<ColumnGroup> groups_;
};

}  // namespace

void PrintTable(PrintLayout& page, const Table& table) {
  // The title stays with the header and the first row.
  page.MakeRoom(4 * page.line_height());
  page.PrintLine(table.title);
  TablePrinter printer(page, table);
  page.PrintTableRows(
      std::ssize(table.rows), [&] { printer.PrintHeader(); }, [&](int row) { printer.PrintRow(row); });
}

}  // namespace kalvo::plate
