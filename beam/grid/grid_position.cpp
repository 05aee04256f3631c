// The scrolling rules of the grid: how a key or a scroll bar moves the selection and the view.
#include "beam/grid/grid_position.h"

#include <algorithm>

namespace kalvo::beam {
namespace {

constexpr int kColumnGap = 3;

// Where an action leads from `current`, before any limit is applied.
int Target(ScrollAction action, int current, int page_back, int page_forward, int end, int thumb) {
  switch (action) {
    case ScrollAction::kLineBack:
      return current - 1;
    case ScrollAction::kLineForward:
      return current + 1;
    case ScrollAction::kPageBack:
      return page_back;
    case ScrollAction::kPageForward:
      return page_forward;
    case ScrollAction::kToStart:
      return 0;
    case ScrollAction::kToEnd:
      return end;
    case ScrollAction::kDrag:
      break;
  }
  return thumb;
}

}  // namespace

void RowPosition::Select(int row) {
  selected = std::min(std::max(row, 1), count);
  top = std::clamp(top, selected - page + 1, selected);
  top = std::max(1, std::min(top, count - page + 1));
}

// A thumb dropped below the view shows the selection at the top row, and one dropped on the last page shows
// that page. Above the view, the selection lands at the bottom row, or at the top when it is less than a
// page away.
void RowPosition::DropThumb(int row) {
  selected = std::min(std::max(row, 1), count);
  if (selected >= count - page + 1) {
    top = std::max(1, count - page + 1);
  } else if (top + page - 1 < selected) {
    top = selected;
  } else if (selected < top - page + 1) {
    top = std::max(1, selected - page + 1);
  } else if (selected < top) {
    top = selected;
  }
}

void RowPosition::Scroll(ScrollAction action, int thumb) {
  if (action == ScrollAction::kDrag) return DropThumb(thumb);
  int row = Target(action, selected, selected - page, selected + page, count, thumb);
  if (action == ScrollAction::kPageForward) row = std::min(row, count);
  if (action == ScrollAction::kPageBack || action == ScrollAction::kPageForward) top = row;
  // A page forward onto the last rows puts the selection at the bottom of the view, not at its top.
  if (action == ScrollAction::kPageForward && row >= count - page + 1) top = row - page + 1;
  Select(row);
}

int ColumnPosition::LastFittingColumn(int from) const {
  int last = from;
  for (int used = 0, column = from; column < std::ssize(widths); last = column++) {
    if ((used += widths[column] + kColumnGap) > room) break;
  }
  return std::min(last, static_cast<int>(widths.size()) - 1);
}

int ColumnPosition::FirstFittingColumn(int to) const {
  int leftmost = std::max(to, 0);
  for (int used = 0, column = to; column >= 0; leftmost = column--) {
    if ((used += widths[column] + kColumnGap) > room) break;
  }
  return leftmost;
}

void ColumnPosition::Scroll(ScrollAction action, int thumb) {
  const int end = GreatestFirst();
  first = std::clamp(Target(action, first, FirstFittingColumn(first - 1), Last() + 1, end, thumb), 0, end);
}

}  // namespace kalvo::beam
