#include "beam/calc/report/report_page.h"

#include <cmath>

#include "platform/system/text.h"
#include "resources/marvek/result_strings.h"

namespace kalvo::beam {
namespace {

constexpr int kFontSize = (10 * kPageDpi + 36) / 72;  // ten points
constexpr double kUnitsPerMm = kPageDpi / 25.4;

}  // namespace

ReportPage::ReportPage(PrintJob& job) : job_(job) { PrintPageHeader(); }

int ReportPage::Mm(double millimetres) const {
  return static_cast<int>(std::lround(millimetres * kUnitsPerMm));
}

int ReportPage::ToMm(int length) const { return static_cast<int>(std::lround(length / kUnitsPerMm)); }

int ReportPage::LineHeight() const { return kFontSize + kFontSize / 3; }

void ReportPage::StartReportPage() {
  job_.NewPage(Orientation::kPortrait);
  PrintPageHeader();
}

void ReportPage::PrintPageHeader() {
  size_ = job_.PageSize();
  cursor = {Left(), Mm(kReportMarginMm)};
  PrintReportText(Format(ResultString(result_string::kPageHeader).c_str(), ++page_number_));
  cursor = {Left(), cursor.y + 2 * LineHeight()};
}

bool ReportPage::MakeRoom(int height) {
  if (cursor.y + height <= Bottom()) return false;
  StartReportPage();
  return true;
}

void ReportPage::ReportNewLine(int count) {
  for (int i = 0; i < count; ++i) {
    cursor = {Left(), cursor.y + LineHeight()};
    MakeRoom(LineHeight());
  }
}

void ReportPage::PrintReportText(std::string_view text) {
  const Canvas::Guard guard(canvas());
  canvas().SetFont({.size = kFontSize});
  canvas().SetTextAlign(AlignX::kLeft, AlignY::kTop);
  canvas().Text(cursor, text);
  cursor.x += canvas().TextExtent(text).width;
}

void ReportPage::PrintRightAligned(std::string_view text, int x) {
  const Canvas::Guard guard(canvas());
  canvas().SetFont({.size = kFontSize});
  cursor.x = x - canvas().TextExtent(text).width;
  PrintReportText(text);
}

Font FontOfCellHeight(double height) { return {.size = 0.88 * height}; }

}  // namespace kalvo::beam
