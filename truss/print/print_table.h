// A ruled table of numbers that continues over as many pages as it needs.
#pragma once

#include <string>
#include <vector>

#include "truss/print/print_page.h"

namespace kalvo::truss {

// As wide as its title, blanks included, unless a value needs more.
struct PrintColumn {
  std::string title;
  // The second line of the header: nothing, a unit, or the names of the parts that the column is split into.
  std::vector<std::string> subtitles;
};

struct PrintTable {
  std::string title;
  Font header_font;
  std::vector<PrintColumn> columns;
  // A value for each column, or for each part of a split one.
  std::vector<std::vector<std::string>> rows;
};

// The title and the header are repeated on every page.
void PrintTablePages(PrintPage& page, const PrintTable& table);

}  // namespace kalvo::truss
