// A table of the report: a title box, a header and rows of one line, ruled and centred on the page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "beam/calc/report/report_page.h"

namespace kalvo::beam {

struct TableColumn {
  std::string_view header;  // ";" parts its two lines
  int width = 0;
};

// Heights are counted in lines of the page.
struct RuledTable {
  std::string title;
  std::vector<TableColumn> columns;
  std::vector<std::vector<std::string>> rows;
  double title_height = 1;
  double header_height = 2;
  double font_height = 0.8;
  int room = 5;  // what must be left of the page for the table to start on it
};

// From the cursor's line down, with the header again on each new page. Nothing for a table without rows.
void PrintRuledTable(ReportPage& page, const RuledTable& table);

}  // namespace kalvo::beam
