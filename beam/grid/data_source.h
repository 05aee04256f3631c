// The rows that a DataList shows: their columns, their count and a current row.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::beam {

enum class FieldType { kText, kShort, kLong, kFloat, kDouble };

struct ColumnDef {
  // The title is cut to 40 characters; an empty one becomes "not found".
  ColumnDef(std::string_view column_title, FieldType field_type, int text_length = 0);

  // The title's lines, which ';' separates.
  std::vector<std::string> TitleLines() const;

  std::string title;
  FieldType type;
  int length;  // the most characters of a text
};

// Rows are numbered from 1, columns from 0.
class DataSource {
 public:
  explicit DataSource(std::vector<ColumnDef> columns) : columns_(std::move(columns)) {}
  virtual ~DataSource() = default;

  const std::vector<ColumnDef>& Columns() const { return columns_; }
  virtual int Count() const = 0;

  // Nothing when the row or the column does not exist.
  virtual std::optional<std::string> TextAt(int row, int column) const = 0;
  std::optional<std::string> FieldText(int column) const { return TextAt(Position(), column); }

  // The current row; 0 while there are none.
  int Position() const;
  // False, and no change, for a row that does not exist.
  bool Go(int row);
  bool First() { return Go(1); }
  bool Last() { return Go(Count()); }
  // False when it had to stop at the first or the last row.
  bool Move(int delta);

 private:
  std::vector<ColumnDef> columns_;
  int position_ = 1;
};

}  // namespace kalvo::beam
