// A page of a printout that is filled from the top down: margins, the running header of every page, a cursor
// that moves line by line, and the tables whose header comes again on each new page.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/graphics/print_job.h"

namespace kalvo {

// Device units of a length on paper.
constexpr double PaperUnits(double millimetres) { return millimetres * kPageDpi / 25.4; }

struct PageMargins {
  double left = 10, top = 10, right = 10, bottom = 10;  // millimetres
};

class PrintPage;

struct PageLayout {
  PageMargins margins;
  Font font;  // of the text at the cursor
  int line_height = 0;
  // Prints the page's header, page_number counting from 1, from the cursor at the top left of the page within
  // its margins, and leaves the cursor where the page's content starts.
  std::function<void(PrintPage& page, int page_number)> header;
  // Of every page after the first; the job's when empty.
  std::optional<Orientation> later_pages = {};
};

// Positions and lengths are the page's device units.
class PrintPage {
 public:
  // Heads the job's open page.
  PrintPage(PrintJob& job, PageLayout layout);

  Canvas& canvas() const { return job_.GetCanvas(); }
  const DisplaySize& paper() const { return paper_; }
  // The page within its margins.
  const Rect& body() const { return body_; }
  // What is left of it below the cursor.
  Rect Rest() const { return {body_.left, cursor.y, body_.right, body_.bottom}; }
  int line_height() const { return layout_.line_height; }
  // To the nearest device unit.
  int Pixels(double millimetres) const;
  int ToMm(int length) const;

  void PrintNewPage();
  bool HasRoom(int height) const { return cursor.y + height <= body_.bottom; }
  // Starts a new page, and says so, unless this one has that much room left below the cursor.
  bool MakeRoom(int height);
  // To the left margin of the next line, on a new page when that line would not fit.
  void PrintNewLine(int count = 1);
  void MoveDown(int distance) { cursor.y += distance; }

  // In the page's font, with its top left at the cursor, which moves on by the text's width.
  void PrintText(std::string_view text);
  // The text, then PrintNewLine.
  void PrintLine(std::string_view text);
  // Ends at x on the cursor's line, where it leaves the cursor.
  void PrintRightAligned(std::string_view text, int x);

  // Rows of one line each below the header, which is printed first and again at the top of every page that
  // the rows run on to.
  void PrintTableRows(int count, const std::function<void()>& header, const std::function<void(int)>& row);

  Point cursor;

 private:
  void PrintHeader();

  PrintJob& job_;
  PageLayout layout_;
  DisplaySize paper_;
  Rect body_;
  int page_number_ = 0;
};

}  // namespace kalvo
