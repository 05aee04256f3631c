#include "beam/calc/report/report_page.h"

#include "platform/system/text.h"
#include "resources/marvek/result_strings.h"

namespace kalvo::beam {
namespace {

constexpr int kFontSize = (10 * kPageDpi + 36) / 72;  // ten points

void PrintPageHeader(PrintPage& page, int page_number) {
  page.PrintText(Format(ResultString(result_string::kPageHeader).c_str(), page_number));
  page.cursor = {page.body().left, page.cursor.y + 2 * page.line_height()};
}

}  // namespace

ReportPage::ReportPage(PrintJob& job)
    : PrintPage(job, {.font = {.size = kFontSize},
                      .line_height = kFontSize + kFontSize / 3,
                      .header = PrintPageHeader,
                      .later_pages = Orientation::kPortrait}) {}

Font FontOfCellHeight(double height) { return {.size = 0.88 * height}; }

}  // namespace kalvo::beam
