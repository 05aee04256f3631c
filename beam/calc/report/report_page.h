// The page of the report that is being filled: margins, header, the current line and page breaks.
#pragma once

#include <string_view>

#include "platform/graphics/print_job.h"

namespace kalvo::beam {

inline constexpr int kReportMarginMm = 10;

// Positions and lengths are the page's device units unless their name says millimetres.
class ReportPage {
 public:
  // Heads the job's first page.
  explicit ReportPage(PrintJob& job);

  Canvas& canvas() const { return job_.GetCanvas(); }
  const DisplaySize& size() const { return size_; }
  int Mm(double millimetres) const;
  int ToMm(int length) const;
  int Left() const { return Mm(kReportMarginMm); }
  int Right() const { return size_.width_px - Mm(kReportMarginMm); }
  int Bottom() const { return size_.height_px - Mm(kReportMarginMm); }
  int LineHeight() const;

  // Every page but the first is upright.
  void StartReportPage();
  // Starts a page, and says so, unless this one has that much room left.
  bool MakeRoom(int height);
  void ReportNewLine(int count = 1);

  // In the report's font, with its top left at the cursor, which moves past it.
  void PrintReportText(std::string_view text);
  // Ends at x on the cursor's line, where it leaves the cursor.
  void PrintRightAligned(std::string_view text, int x);

  Point cursor;

 private:
  void PrintPageHeader();

  PrintJob& job_;
  DisplaySize size_;
  int page_number_ = 0;
};

// The font whose lines, leading included, are that high.
Font FontOfCellHeight(double height);

}  // namespace kalvo::beam
