// The pages of the report: ten millimetres of margin, ten-point text and the page number at the top.
#pragma once

#include "platform/graphics/print_page.h"

namespace kalvo::beam {

inline constexpr int kReportMarginMm = 10;

// Every page but the first is upright.
class ReportPage : public PrintPage {
 public:
  // Heads the job's first page.
  explicit ReportPage(PrintJob& job);
};

// The font whose lines, leading included, are that high.
Font FontOfCellHeight(double height);

}  // namespace kalvo::beam
