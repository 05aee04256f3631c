#include "plate/report/table.h"

#include <algorithm>

#include "platform/system/text.h"

namespace kalvo::plate {
namespace {

constexpr double kNumberColumnMm = 15;
constexpr double kEmPerTextHeight = 0.87;

int ColumnCount(const ColumnGroup& group) { return std::max(static_cast<int>(group.subtitles.size()), 1); }

class TablePrinter {
 public:
  TablePrinter(PrintLayout& page, const Table& table)
      : page_(page), table_(table), number_width_(page.Pixels(kNumberColumnMm)) {
    const Rect& body = page.body();
    const int width = std::min(page.Pixels(table.width_mm), body.Width());
    int columns = 0;
    for (const ColumnGroup& group : table.groups) columns += ColumnCount(group);
    column_width_ = (width - number_width_) / columns;
    left_ = body.left + (table.centred ? (body.Width() - width) / 2 : 0);
  }

  void PrintHeader() {
    const int line = page_.line_height();
    Point corner{left_, page_.cursor.y};
    PrintCell(corner, {number_width_, 2 * line}, "N", AlignX::kCenter);
    for (const ColumnGroup& group : table_.groups) {
      Point below = corner + Point{0, line};
      const int height = group.subtitles.empty() ? 2 * line : line;
      PrintCell(corner, {ColumnCount(group) * column_width_, height}, group.title, AlignX::kCenter);
      for (const std::string& subtitle : group.subtitles) {
        PrintCell(below, {column_width_, line}, subtitle, AlignX::kCenter);
      }
    }
    page_.cursor.y += 2 * line;
  }

  void PrintRow(int index) {
    const int line = page_.line_height();
    Point corner{left_, page_.cursor.y};
    PrintCell(corner, {number_width_, line}, Format("%d ", index), AlignX::kRight);
    for (const double value : table_.rows[index]) {
      PrintCell(corner, {column_width_, line}, Format("%10.2f ", value), AlignX::kRight);
    }
    page_.cursor.y += line;
  }

 private:
  // A framed text, made smaller when it would not fit. Moves the corner on to the next cell.
  void PrintCell(Point& corner, Size size, const std::string& text, AlignX align) {
    Canvas& canvas = page_.canvas();
    const Canvas::Guard guard(canvas);
    const Rect cell = Rect::At(corner, size);
    Font font{.size = table_.text_height * page_.line_height() * kEmPerTextHeight};
    canvas.SetFont(font);
    const double room = size.width - page_.Pixels(1.5);
    font.size *= std::min(1.0, room / std::max(canvas.TextExtent(text).width, 1));
    canvas.SetFont(font);
    canvas.SetTextAlign(align, AlignY::kMiddle);
    canvas.Text({align == AlignX::kRight ? cell.right : cell.Center().x, cell.Center().y}, text);
    canvas.Rectangle(cell);
    corner.x = cell.right;
  }

  PrintLayout& page_;
  const Table& table_;
  int number_width_;
  int column_width_ = 0;
  int left_ = 0;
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
