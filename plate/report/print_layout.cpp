#include "plate/report/print_layout.h"

#include <cmath>

#include "platform/system/text.h"

namespace kalvo::plate {
namespace {

constexpr double kFontMm = 4;

PageLayout ReportLayout(Canvas& canvas) {
  const Font font{.size = std::round(PaperUnits(kFontMm))};
  // Texts printed straight on the canvas are in this font as well.
  canvas.SetFont(font);
  const int height = canvas.Metrics().height;
  const auto header = [](PrintPage& page, int page_number) {
    page.PrintText(Format("Kestrix Результаты (Страница: %d)", page_number));
    page.cursor = {page.body().left, page.body().top + 2 * page.line_height()};
  };
  return {.font = font, .line_height = height + height / 4, .header = header};
}

}  // namespace

PrintLayout::PrintLayout(PrintJob& job) : PrintPage(job, ReportLayout(job.GetCanvas())) {}

}  // namespace kalvo::plate
