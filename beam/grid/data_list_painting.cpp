// Paints the grid: the header, the rows in view and the lines between them.
#include "beam/grid/data_list.h"
#include "platform/system/text.h"

namespace kalvo::beam {
namespace {

// Paint lays down the header, walks down the window one row_step_ at a time for the rows and their
// lower rules, and draws the vertical rules last, over both. ColumnEdges gives the x positions
// that all of these share, so titles, cells and rules line up; n columns in view give n + 1 edges.
// Painting only reads the selection and the scroll position, and ends by handing the counter its
// text.
constexpr Color kRuleColor = Color::Rgb(0xB4BAC2);
constexpr Color kIdleSelectionColor = Color::Rgb(0xDBE7F6);
constexpr int kTextMargin = 4;

}  // namespace

// The columns are centred, and the outer two reach to the edges of the window.
std::vector<int> DataList::ColumnEdges() const {
  std::vector<int> edges{0};
  for (int column = columns_.first; column <= columns_.Last(); ++column) {
    edges.push_back(edges.back() + columns_.widths[column] + 2);
  }
  // The limit at 0 serves a single column wider than the room. With widths 50 and 60 and a room of
  // 200 the edges run 0, 52, 114, the margin is 43, and the result is 0, 95, 200.
  const int margin = std::max(0, (columns_.room - edges.back()) / 2);
  for (int& edge : edges) edge += margin;
  edges.front() = 0;
  edges.back() = columns_.room;
  return edges;
}

void DataList::Paint(Canvas& canvas) {
  const std::vector<int> edges = ColumnEdges();
  const int height = canvas.DeviceSize().height;
  PaintDataListHeader(canvas, edges);
  // The window's height ends the loop, not the row count, so a partly visible last row is painted
  // and the rules continue below the data.
  for (int row = rows_.top, top = header_height_; top < height; ++row, top += row_step_) {
    if (row <= rows_.count) PaintRow(canvas, edges, row, top);
    canvas.Fill({0, top + row_step_ - 1, columns_.room, top + row_step_}, kRuleColor);
  }
  for (const int edge : edges) {
    // Each rule takes the last pixel before its edge, which keeps the one at the right end inside
    // the room; edge 0 has no such pixel and uses x = 0.
    const int x = std::max(edge - 1, 0);
    canvas.Fill({x, 0, x + 1, height}, kRuleColor);
  }
  if (counter_) counter_(Format("%d/%d", rows_.selected, rows_.count));
}

void DataList::PaintDataListHeader(Canvas& canvas, const std::vector<int>& edges) const {
  canvas.Fill({0, 0, columns_.room, header_height_}, kRuleColor);
  // One pixel less at the top and the bottom leaves the first fill showing as the header's border.
  canvas.Fill({0, 1, columns_.room, header_height_ - 1}, kFaceColor);
  canvas.SetTextColor(kBlack);
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kTop);
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    const std::vector<std::string> lines = source_.Columns()[columns_.first + i].TitleLines();
    // Centres the block of lines: a height of 40 with two lines of 14 starts at 6, and the second
    // line at 20.
    int y = (header_height_ - static_cast<int>(lines.size()) * line_height_) / 2;
    for (const std::string& line : lines) {
      canvas.Text({(edges[i] + edges[i + 1]) / 2, y}, line);
      y += line_height_;
    }
  }
}

void DataList::PaintRow(Canvas& canvas, const std::vector<int>& edges, int row, int top) const {
  const bool selected = row == rows_.selected;
  const bool highlighted = selected && window_.HasFocus();
  // Stops short of the pixel line where Paint draws the rule: top 20 and step 18 fill 20 to 36,
  // and the rule is at 37.
  const int bottom = top + row_step_ - 1;
  if (selected)
    canvas.Fill({0, top, columns_.room, bottom}, highlighted ? kAccentColor : kIdleSelectionColor);
  canvas.SetTextColor(highlighted ? kWhite : kBlack);
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    const int column = columns_.first + static_cast<int>(i);
    const std::optional<std::string> text = source_.TextAt(row, column);
    // No text means that the row or column does not exist, so the rest of the row is given up.
    if (!text) return;
    const bool from_left = source_.Columns()[column].type == FieldType::kText;
    const Canvas::Guard guard(canvas);
    // Keeps a long text out of the neighbouring cells.
    canvas.Clip(Rect{edges[i], top, edges[i + 1], bottom});
    canvas.SetTextAlign(from_left ? AlignX::kLeft : AlignX::kRight, AlignY::kMiddle);
    canvas.Text({from_left ? edges[i] + kTextMargin : edges[i + 1] - kTextMargin, (top + bottom) / 2}, *text);
  }
}

}  // namespace kalvo::beam
