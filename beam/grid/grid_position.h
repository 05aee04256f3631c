// Which rows and columns of a grid are in view, and how scrolling changes that.
#pragma once

#include <vector>

#include "platform/ui/window.h"

namespace kalvo::beam {

// Scrolling moves the selection, and the top row follows so that the selection stays in view.
struct RowPosition {
  int count = 0;
  int page = 1;      // whole rows in view
  int selected = 1;  // from 1; 0 without rows
  int top = 1;

  // Any row number is taken to the nearest that exists.
  void Select(int row);
  void Scroll(ScrollAction action, int thumb = 0);

 private:
  void DropThumb(int row);
};

// Scrolling moves whole columns.
struct ColumnPosition {
  std::vector<int> widths;
  int room = 0;  // pixels
  int first = 0;

  // The last column that fits when `from` is the first in view, and the reverse; at least that one column.
  int LastFittingColumn(int from) const;
  int FirstFittingColumn(int to) const;
  int Last() const { return LastFittingColumn(first); }
  int GreatestFirst() const { return FirstFittingColumn(static_cast<int>(widths.size()) - 1); }
  void Scroll(ScrollAction action, int thumb = 0);
};

}  // namespace kalvo::beam
