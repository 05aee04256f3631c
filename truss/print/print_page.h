// The pages of a printout: margins, the running header and the current line.
#pragma once

#include <string_view>

#include "platform/graphics/print_job.h"

namespace kalvo::truss {

// Device units of a length on paper.
constexpr double PaperUnits(double millimetres) { return millimetres * kPageDpi / 25.4; }

inline constexpr Font kPrintTextFont{PaperUnits(4)};
inline constexpr Font kPrintSmallFont{PaperUnits(3)};
inline constexpr int kPrintLineHeight = static_cast<int>(PaperUnits(6));

class PrintPage {
 public:
  // Heads the job's open page.
  explicit PrintPage(PrintJob& job);

  Canvas& GetCanvas() { return job_.GetCanvas(); }
  // What is left of the page within its margins.
  Rect Rest() const { return rest_; }
  bool HasRoomFor(int lines) const { return rest_.Height() >= lines * kPrintLineHeight; }

  void MoveDown(int distance) { rest_.top += distance; }
  // A line of text at the left margin, and a blank line after it.
  void PrintHeading(std::string_view text);
  void NewPage();

 private:
  void PrintHeader();

  PrintJob& job_;
  Rect rest_;
  int page_number_ = 1;
};

}  // namespace kalvo::truss
