// A page of a printout that is filled from the top down: margins, the running header of every page, a cursor
// that moves line by line, and the tables whose header comes again on each new page.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/print_job.h"

namespace kalvo {

struct PageMargins {
  double left = 10, top = 10, right = 10, bottom = 10;  // millimetres
};

// A column of a table's header: its title over the sub-titles of the parts it is split into, if any.
struct ColumnGroup {
  std::string title;
  std::vector<std::string> subtitles = {};

  int Parts() const { return std::max(static_cast<int>(subtitles.size()), 1); }
};

struct PageLayout {
  PageMargins margins;
  Font font;  // of the text at the cursor
  int line_height = 0;
  // The line at the top left of every page, a blank line under it; "%d" in it stands for the page's number.
  std::string header;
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
  // The text from the cursor on, in as many lines as it needs up to the right margin, broken at spaces; a
  // word wider than the page has a line of its own.
  void PrintWrapped(std::string_view text);
  // Ends at x on the cursor's line, where it leaves the cursor.
  void PrintRightAligned(std::string_view text, int x);

  // Rows of one line each below the header, which is printed first and again at the top of every page that
  // the rows run on to.
  void PrintTableRows(int count, const std::function<void()>& header, const std::function<void(int)>& row);
  // A band of ruled cells so high at the cursor, which moves to its lower left corner. `edges` are the x of
  // each cell's left edge and of the last one's right edge.
  std::vector<Rect> RuleCells(std::span<const int> edges, int height);
  // A ruled header two lines high at the cursor, which moves below it: each group's title centred across its
  // parts, in the upper line when sub-titles stand under it. `print` puts a text in the middle of a cell.
  void PrintGroupHeader(std::span<const ColumnGroup> groups, std::span<const int> edges,
                        const std::function<void(const Rect& cell, const std::string& text)>& print);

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
