// Measuring and painting a result table.
#include "truss/ui/results/number_table.h"

#include <algorithm>

namespace kalvo::truss {
namespace {

// Lays out columns of ready-made text under a header that follows them sideways. Column positions
// are not stored: Rules measures titles and values at each paint, and header and body both use it,
// which keeps them aligned. The scroll ranges depend on the number of rows and the height of the
// body, so they are renewed when either changes.
constexpr Font kUnitFont{10};
constexpr int kTopMargin = 3;

// Measures in the canvas's current font, so kResultFont has to be set first; the painters get that
// from Rules.
int DigitWidth(const Canvas& canvas) { return canvas.TextExtent("3").width; }

}  // namespace

// The body keeps a pointer to the header and the handlers capture `this`, so the table must stay
// where it was built.
NumberTable::NumberTable(Window& parent, int side_step, int side_steps, LastRow last_row, std::string note)
    : header_(parent),
      body_(parent, {side_step, kRowHeight}, &header_),
      side_steps_(side_steps),
      last_row_(last_row),
      note_(std::move(note)) {
  header_.on_paint = [this](Canvas& canvas) { PaintHeader(canvas); };
  body_.on_paint = [this](Canvas& canvas) { PaintBody(canvas); };
  body_.on_resize = [this] { SetScrollRanges(); };
}

// All columns need as many values as the first, which alone gives the row count.
void NumberTable::SetColumns(std::vector<NumberColumn> columns) {
  columns_ = std::move(columns);
  SetScrollRanges();
  body_.ScrollToOrigin();
}

void NumberTable::Move(Rect place, int header_height) {
  // In a place lower than the header, the header takes it all and the body gets no height.
  const int split = std::min(place.top + header_height, place.bottom);
  header_.Move({place.left, place.top, place.right, split});
  body_.Move({place.left, split, place.right, place.bottom});
}

int NumberTable::RowCount() const {
  return columns_.empty() ? 0 : static_cast<int>(columns_.front().values.size());
}

// Returns one rule more than there are columns; column i lies between rules i and i + 1. With
// digits 7 wide the first rule is at 28. A title of 50 needs 64 and a value of 40 needs 68, so the
// next rule is at 96.
std::vector<int> NumberTable::Rules(Canvas& canvas) const {
  canvas.SetFont(kResultFont);
  const int digit = DigitWidth(canvas);
  std::vector<int> rules{4 * digit};
  for (const NumberColumn& column : columns_) {
    int width = canvas.TextExtent(column.title).width + 2 * digit;
    for (const std::string& value : column.values)
      width = std::max(width, canvas.TextExtent(value).width + 4 * digit);
    rules.push_back(rules.back() + width);
  }
  return rules;
}

void NumberTable::SetScrollRanges() {
  const int visible_rows = (body_.ClientSize().height - kTopMargin) / kRowHeight;
  // With 30 rows, 10 of them visible, the last position is 29 for kAtTop and 20 for kInSight. An
  // empty kAtTop table gives -1, which is raised to 0 below.
  const int last = last_row_ == LastRow::kAtTop ? RowCount() - 1 : std::max(1, RowCount() - visible_rows);
  body_.SetRanges({0, 0, side_steps_, std::max(0, last)});
}

void NumberTable::PaintHeader(Canvas& canvas) {
  canvas.SetMapping(body_.HeaderMapping());
  const std::vector<int> rules = Rules(canvas);
  canvas.Text({rules.back(), kTopMargin}, note_);
  canvas.SetTextAlign(AlignX::kRight, AlignY::kTop);
  // Three digits in, where the row numbers of the body also end.
  canvas.Text({3 * DigitWidth(canvas), kTopMargin}, "N");
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kTop);
  for (size_t i = 0; i < columns_.size(); ++i) {
    const int middle = (rules[i] + rules[i + 1]) / 2;
    // Set anew for each column, since the unit of the previous one changed the font.
    canvas.SetFont(kResultFont);
    canvas.Text({middle, kTopMargin}, columns_[i].title);
    canvas.SetFont(kUnitFont);
    canvas.Text({middle, kTopMargin + kRowHeight - 1}, columns_[i].unit);
  }
}

void NumberTable::PaintBody(Canvas& canvas) {
  canvas.SetMapping(body_.BodyMapping());
  const std::vector<int> rules = Rules(canvas);
  const int digit = DigitWidth(canvas);
  canvas.SetTextAlign(AlignX::kRight, AlignY::kTop);
  for (int row = 0; row < RowCount(); ++row) {
    const int y = kTopMargin + row * kRowHeight;
    canvas.Text({rules.front() - digit, y}, std::to_string(row));
    for (size_t i = 0; i < columns_.size(); ++i)
      canvas.Text({rules[i + 1] - digit, y}, columns_[i].values[row]);
  }
  const int bottom = 2 * kTopMargin + RowCount() * kRowHeight;
  canvas.SetPen({kDarkGray});
  for (int x : rules) canvas.Line({x, 0}, {x, bottom});
  canvas.Line({0, bottom}, {rules.back(), bottom});
}

}  // namespace kalvo::truss
