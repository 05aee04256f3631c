#include "beam/calc/report/ruled_table.h"

namespace kalvo::beam {
namespace {

class TablePrinter {
 public:
  TablePrinter(ReportPage& page, const RuledTable& table)
      : page_(page), canvas_(page.canvas()), table_(table) {
    int width = 0;
    for (const TableColumn& column : table.columns) width += column.width;
    edges_ = {(page.body().left + page.body().right - width) / 2};
    for (const TableColumn& column : table.columns) edges_.push_back(edges_.back() + column.width);
  }

  // The title is centred with its baseline a third of the box above the box's foot.
  void PrintTableTitle() {
    const int sides[] = {edges_.front(), edges_.back()};
    const Rect box = DrawTableGrid(sides, table_.title_height).front();
    PrintCentered({box.Center().x, box.bottom - box.Height() / 3}, AlignY::kBaseline, table_.title);
  }

  // A one-line entry stands on a third of the header's height; of a two-line entry the first line ends at
  // half the height and the second at the header's foot.
  void PrintHeader() {
    const std::vector<Rect> cells = DrawTableGrid(edges_, table_.header_height);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const Rect& cell = cells[i];
      const std::string_view header = table_.columns[i].header;
      const std::size_t line_break = header.find(';');
      if (line_break == header.npos) {
        PrintCentered({cell.Center().x, cell.bottom - cell.Height() / 3}, AlignY::kBaseline, header);
      } else {
        PrintCentered({cell.Center().x, cell.bottom - cell.Height() / 2}, AlignY::kBottom,
                      header.substr(0, line_break));
        PrintCentered({cell.Center().x, cell.bottom}, AlignY::kBottom, header.substr(line_break + 1));
      }
    }
  }

  // Each value stands on the row's lower line, against its cell's right edge.
  void PrintRow(const std::vector<std::string>& texts) {
    const std::vector<Rect> cells = DrawTableGrid(edges_, 1);
    canvas_.SetTextAlign(AlignX::kRight, AlignY::kBottom);
    for (std::size_t i = 0; i < cells.size(); ++i) canvas_.Text({cells[i].right, cells[i].bottom}, texts[i]);
  }

 private:
  // Takes so many lines of the page.
  std::vector<Rect> DrawTableGrid(std::span<const int> edges, double lines) {
    return page_.RuleCells(edges, static_cast<int>(lines * page_.line_height()));
  }

  void PrintCentered(Point anchor, AlignY align, std::string_view text) {
    canvas_.SetTextAlign(AlignX::kCenter, align);
    canvas_.Text(anchor, text);
  }

  ReportPage& page_;
  Canvas& canvas_;
  const RuledTable& table_;
  std::vector<int> edges_;
};

}  // namespace

void PrintRuledTable(ReportPage& page, const RuledTable& table) {
  if (table.rows.empty()) return;
  page.MakeRoom(table.room * page.line_height());
  const Canvas::Guard guard(page.canvas());
  page.canvas().SetPen({.width = static_cast<double>(page.Pixels(1) / 3)});
  page.canvas().SetFont(FontOfCellHeight(table.font_height * page.line_height()));

  TablePrinter printer(page, table);
  printer.PrintTableTitle();
  page.PrintTableRows(
      std::ssize(table.rows), [&] { printer.PrintHeader(); },
      [&](int row) { printer.PrintRow(table.rows[row]); });
}

}  // namespace kalvo::beam
