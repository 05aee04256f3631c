// The pages of a printout: their margins, fonts and lines, and the running header.
#pragma once

#include "platform/graphics/print_page.h"

namespace kalvo::truss {

inline constexpr Font kPrintTextFont{PaperUnits(4)};
inline constexpr Font kPrintSmallFont{PaperUnits(3)};
inline constexpr int kPrintLineHeight = static_cast<int>(PaperUnits(6));

// Heads the job's open page.
PrintPage StartPrintout(PrintJob& job);

}  // namespace kalvo::truss
