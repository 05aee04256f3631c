// Starting pages and moving down them.
#include "truss/print/print_page.h"

#include "platform/system/text.h"

namespace kalvo::truss {

PrintPage::PrintPage(PrintJob& job) : job_(job) { PrintHeader(); }

void PrintPage::PrintHeading(std::string_view text) {
  Canvas& canvas = GetCanvas();
  canvas.SetFont(kPrintTextFont);
  canvas.SetTextAlign(AlignX::kLeft, AlignY::kTop);
  canvas.Text({rest_.left, rest_.top}, text);
  MoveDown(2 * kPrintLineHeight);
}

void PrintPage::NewPage() {
  job_.NewPage();
  PrintHeader();
}

void PrintPage::PrintHeader() {
  const DisplaySize page = job_.PageSize();
  const auto margin = [](double millimetres) { return static_cast<int>(PaperUnits(millimetres)); };
  rest_ = {margin(20), margin(10), page.width_px - margin(15), page.height_px - margin(5)};
  PrintHeading(Format("Dolgar Результаты (Страница: %d)", page_number_++));
}

}  // namespace kalvo::truss
