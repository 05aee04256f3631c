// Numbered rows of right-aligned numbers under a header, for the rod and the displacement table.
#pragma once

#include <string>
#include <vector>

#include "truss/ui/results/scrolled_pane.h"

namespace kalvo::truss {

inline constexpr Font kResultFont{12};

struct NumberColumn {
  std::string title;
  std::string unit;  // on a second line of the header
  std::vector<std::string> values;
};

// How far down a table scrolls: until its last row stands at the top, or until it comes into sight.
enum class LastRow { kAtTop, kInSight };

class NumberTable {
 public:
  static constexpr int kRowHeight = 15;

  // It scrolls sideways by `side_steps` steps of `side_step` pixels; the note follows the last title.
  NumberTable(Window& parent, int side_step, int side_steps, LastRow last_row, std::string note = {});

  // Also scrolls back to the first row.
  void SetColumns(std::vector<NumberColumn> columns);
  const std::vector<NumberColumn>& Columns() const { return columns_; }
  void Move(Rect place, int header_height);
  ScrolledPane& Body() { return body_; }

 private:
  int RowCount() const;
  // The x of the rule after the row numbers and after each column.
  std::vector<int> Rules(Canvas& canvas) const;
  void SetScrollRanges();
  void PaintHeader(Canvas& canvas);
  void PaintBody(Canvas& canvas);

  Window header_;
  ScrolledPane body_;
  int side_steps_;
  LastRow last_row_;
  std::string note_;
  std::vector<NumberColumn> columns_;
};

}  // namespace kalvo::truss
