#include "plate/report/print_layout.h"

#include <cmath>

#include "platform/system/text.h"

namespace kalvo::plate {
namespace {

constexpr double kMarginMm = 10;
constexpr double kFontMm = 4;

}  // namespace

PrintLayout::PrintLayout(PrintJob& job) : job_(job), paper_(job.PageSize()) {
  body_ = Rect{0, 0, paper_.width_px, paper_.height_px}.Inset(Pixels(kMarginMm));
  canvas().SetFont({.size = 1.0 * Pixels(kFontMm)});
  const int height = canvas().Metrics().height;
  line_height_ = height + height / 4;
  PrintHeader();
}

int PrintLayout::Pixels(double millimetres) const {
  return static_cast<int>(std::lround(millimetres * kPageDpi / 25.4));
}

void PrintLayout::PrintNewPage() {
  job_.NewPage();
  PrintHeader();
}

void PrintLayout::PrintNewLine() {
  cursor = {body_.left, cursor.y + line_height_};
  Reserve(line_height_, body_.bottom);
}

void PrintLayout::Reserve(int height, int limit) {
  if (limit < cursor.y + height) PrintNewPage();
}

void PrintLayout::PrintText(std::string_view text) {
  canvas().Text(cursor, text);
  cursor.x += canvas().TextExtent(text).width;
}

void PrintLayout::PrintLine(std::string_view text) {
  PrintText(text);
  PrintNewLine();
}

void PrintLayout::PrintHeader() {
  canvas().Text({body_.left, body_.top}, Format("Kestrix Результаты (Страница: %d)", ++page_number_));
  cursor = {body_.left, body_.top + 2 * line_height_};
}

}  // namespace kalvo::plate
