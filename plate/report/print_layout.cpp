#include "plate/report/print_layout.h"

#include <cmath>

namespace kalvo::plate {
namespace {

constexpr double kFontMm = 4;

PageLayout ReportLayout(Canvas& canvas) {
  const Font font{.size = std::round(PaperUnits(kFontMm))};
  // Texts printed straight on the canvas are in this font as well.
  canvas.SetFont(font);
  const int height = canvas.Metrics().height;
  return {.font = font, .line_height = height + height / 4, .header = "Kestrix Результаты (Страница: %d)"};
}

}  // namespace

PrintLayout::PrintLayout(PrintJob& job) : PrintPage(job, ReportLayout(job.GetCanvas())) {}

}  // namespace kalvo::plate
