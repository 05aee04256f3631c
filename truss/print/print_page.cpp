// Starting pages and moving down them.
#include "truss/print/print_page.h"

#include "platform/system/text.h"

namespace kalvo::truss {

PrintPage StartPrintout(PrintJob& job) {
  const auto header = [](PrintPage& page, int page_number) {
    PrintHeading(page, Format("Dolgar Результаты (Страница: %d)", page_number));
  };
  return {job,
          {.margins = {.left = 20, .top = 10, .right = 15, .bottom = 5},
           .font = kPrintTextFont,
           .line_height = kPrintLineHeight,
           .header = header}};
}

void PrintHeading(PrintPage& page, std::string_view text) {
  page.PrintText(text);
  page.cursor = {page.body().left, page.cursor.y + 2 * kPrintLineHeight};
}

}  // namespace kalvo::truss
