// A printed table of numbered rows of numbers, which repeats its header on every page.
#pragma once

#include <string>
#include <vector>

#include "plate/report/print_layout.h"

namespace kalvo::plate {

// A title over columns of equal width: one for each subtitle, or a single one when there is none.
struct ColumnGroup {
  std::string title;
  std::vector<std::string> subtitles = {};
};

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
