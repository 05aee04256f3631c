// A printed table of numbered rows of numbers, which repeats its header on every page.
#pragma once

#include <string>
#include <vector>

#include "plate/report/print_layout.h"

namespace kalvo::plate {

// Under a title, each group of columns is split into as many columns of equal width as it has sub-titles.
struct Table {
  std::string title;
  int width_mm = 0;  // or the page's, when that is less
  std::vector<ColumnGroup> groups;
  std::vector<std::vector<double>> rows = {};
  double text_height = 0.8;  // in lines
  bool centred = true;
};

// Leaves the cursor just below the last row.
void PrintTable(PrintLayout& page, const Table& table);

}  // namespace kalvo::plate
