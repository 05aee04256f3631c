// A ruled table of numbers that continues over as many pages as it needs.
#pragma once

#include <string>
#include <vector>

#include "truss/print/print_page.h"

namespace kalvo::truss {

// Each column is as wide as its title, blanks included, unless a value needs more. The second line of the
// header holds nothing, a unit, or the names of the parts that the column is split into.
struct PrintTable {
  std::string title;
  Font header_font;
  std::vector<ColumnGroup> columns;
  // A value for each column, or for each part of a split one.
  std::vector<std::vector<std::string>> rows;
};

// The title and the header are repeated on every page.
void PrintTablePages(PrintPage& page, const PrintTable& table);

}  // namespace kalvo::truss
