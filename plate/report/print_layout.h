// The pages of the report: margins, a cursor that moves line by line, and the header of each page.
#pragma once

#include <string_view>

#include "platform/graphics/print_job.h"

namespace kalvo::plate {

// Positions are in the page's device units.
class PrintLayout {
 public:
  // Heads the job's first page.
  explicit PrintLayout(PrintJob& job);

  Canvas& canvas() { return job_.GetCanvas(); }
  const DisplaySize& paper() const { return paper_; }
  // The page within its margins.
  const Rect& body() const { return body_; }
  int line_height() const { return line_height_; }
  int Pixels(double millimetres) const;

  void PrintNewPage();
  // To the left margin of the next line, on a new page when that line would not fit.
  void PrintNewLine();
  // Starts a new page unless so much room is left above `limit`.
  void Reserve(int height, int limit);

  // At the cursor, which moves on by the text's width.
  void PrintText(std::string_view text);
  // The text, then PrintNewLine.
  void PrintLine(std::string_view text);

  Point cursor;

 private:
  void PrintHeader();

  PrintJob& job_;
  DisplaySize paper_;
  Rect body_;
  int line_height_ = 0;
  int page_number_ = 0;
};

}  // namespace kalvo::plate
