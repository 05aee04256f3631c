// The toolkit's side of a Printer. Only the platform layer includes this.
#pragma once

#include <QPrinter>

namespace kalvo {

struct PrinterDevice {
  QPrinter printer;
};

}  // namespace kalvo
