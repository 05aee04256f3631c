/*
 * Starts a printout by building its page from the job, fixed margins, shared text metrics and a
 * header.
 */
#include "truss/print/print_page.h"

namespace kalvo::truss {

PrintPage StartPrintout(PrintJob& job) {
  return {job,
          {.margins = {.left = 20, .top = 10, .right = 15, .bottom = 5},
           .font = kPrintTextFont,
           .line_height = kPrintLineHeight,
           .header = "Dolgar Результаты (Страница: %d)"}};
}

}  // namespace kalvo::truss
