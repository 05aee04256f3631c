// Rows kept as typed cells, with the grid's text for each.
#include "beam/grid/memory_table.h"

#include "platform/system/text.h"

namespace kalvo::beam {

// Keeps rows of variant cells and renders them for the grid. PutRow admits only rows as wide as
// Columns(), which lets HasField check a column against Columns() instead of the row itself.
// Editing counts rows from 0, while TextAt, called by the grid, counts from 1.
bool MemoryTable::PutRow(int index, TableRow row) {
  if (index < 0 || row.empty() || row.size() != Columns().size()) return false;
  (HasRow(index) ? rows_[index] : rows_.emplace_back()) = std::move(row);
  return true;
}

std::optional<TableRow> MemoryTable::GetRow(int index) const {
  if (!HasRow(index)) return std::nullopt;
  return rows_[index];
}

bool MemoryTable::PutFieldAt(int index, int column, Cell value) {
  if (!HasField(index, column)) return false;
  rows_[index][column] = std::move(value);
  return true;
}

std::optional<Cell> MemoryTable::GetFieldAt(int index, int column) const {
  if (!HasField(index, column)) return std::nullopt;
  return rows_[index][column];
}

bool MemoryTable::DeleteRow(int index) {
  if (!HasRow(index)) return false;
  // Later rows move down by one index, so indexes held by a caller shift.
  rows_.erase(rows_.begin() + index);
  return true;
}

std::optional<std::string> MemoryTable::TextAt(int row, int column) const {
  // Row 1 is index 0; row 0 becomes -1 and is refused.
  if (!HasField(row - 1, column)) return std::nullopt;
  const Cell& cell = rows_[row - 1][column];
  if (const int* whole = std::get_if<int>(&cell)) return std::to_string(*whole);
  // A double 2.5 shows as 2.500, while an int 2 shows as 2.
  if (const double* number = std::get_if<double>(&cell)) return Format("%.3f", *number);
  return std::get<std::string>(cell);
}

}  // namespace kalvo::beam
