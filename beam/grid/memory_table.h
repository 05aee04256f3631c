// A data source whose rows are kept in memory.
#pragma once

#include <variant>

#include "beam/grid/data_source.h"

namespace kalvo::beam {

// A number with a fraction is shown with three decimals.
using Cell = std::variant<int, double, std::string>;
using TableRow = std::vector<Cell>;

// Its own operations take the index of a row, from 0. They change nothing when they fail.
class MemoryTable : public DataSource {
 public:
  using DataSource::DataSource;

  // Overwrites the row, or appends one for any index beyond the last. It takes one cell for each column.
  bool PutRow(int index, TableRow row);
  std::optional<TableRow> GetRow(int index) const;
  bool PutFieldAt(int index, int column, Cell value);
  std::optional<Cell> GetFieldAt(int index, int column) const;
  bool DeleteRow(int index);
  void Clear() { rows_.clear(); }

  int Count() const override { return static_cast<int>(rows_.size()); }
  std::optional<std::string> TextAt(int row, int column) const override;

 private:
  bool HasRow(int index) const { return index >= 0 && index < Count(); }
  bool HasField(int index, int column) const {
    return HasRow(index) && column >= 0 && column < std::ssize(Columns());
  }

  std::vector<TableRow> rows_;
};

}  // namespace kalvo::beam
