// The pages of the report: ten millimetres of margin, text four millimetres high and the page number at the
// top.
#pragma once

#include "platform/graphics/print_page.h"

namespace kalvo::plate {

class PrintLayout : public PrintPage {
 public:
  // Heads the job's first page.
  explicit PrintLayout(PrintJob& job);
};

}  // namespace kalvo::plate
