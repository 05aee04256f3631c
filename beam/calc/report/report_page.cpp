/*
 * Sets up the page that all parts of the report share, with measures in page pixels.
 */
#include "beam/calc/report/report_page.h"

#include "resources/marvek/result_strings.h"

namespace kalvo::beam {
namespace {

// Adding 36, half of 72, rounds to the nearest pixel: at 300 dpi 3036 / 72 gives 42 for 41.67.
constexpr int kFontSize = (10 * kPageDpi + 36) / 72;  // ten points

}  // namespace

ReportPage::ReportPage(PrintJob& job)
    : PrintPage(job, {.font = {.size = kFontSize},
                      .line_height = kFontSize + kFontSize / 3,
                      .header = ResultString(result_string::kPageHeader),
                      .later_pages = Orientation::kPortrait}) {}

Font FontOfCellHeight(double height) { return {.size = 0.88 * height}; }

}  // namespace kalvo::beam
