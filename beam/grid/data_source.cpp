// Column titles, and moving a data source within its rows.
#include "beam/grid/data_source.h"

#include <algorithm>

#include "platform/system/text.h"

namespace kalvo::beam {

// Prepares column titles for the header and keeps a source's current row within its count.
// Position limits the stored row on each read, so a source may shrink without telling anyone, and
// Move steps from that limited row through Go.
ColumnDef::ColumnDef(std::string_view column_title, FieldType field_type, int text_length)
    : title(column_title.empty() ? "not found" : FirstCharacters(column_title, 40)),
      type(field_type),
      length(text_length) {}

std::vector<std::string> ColumnDef::TitleLines() const {
  std::vector<std::string> lines(1);
  for (const char c : title) {
    if (c == ';') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// A stored row 7 reads as 5 while there are five rows, and as 0 when there are none.
int DataSource::Position() const { return std::min(position_, Count()); }

bool DataSource::Go(int row) {
  if (row < 1 || row > Count()) return false;
  position_ = row;
  return true;
}

bool DataSource::Move(int delta) {
  const int row = Position() + delta;
  if (Go(row)) return true;
  // Move(-5) from row 3 aims at -2 and lands on 1. Without rows this Go fails too, and nothing
  // changes.
  Go(row < 1 ? 1 : Count());
  return false;
}

}  // namespace kalvo::beam
