/*
 * Fills the pages of a print job from the top down around one cursor. The constructor and
 * PrintNewPage both end in PrintHeader, which measures the page afresh and puts the cursor below
 * the running header. The text and table methods draw at the cursor and move it, and line breaks
 * and table rows go through MakeRoom to change pages. The job is held by reference and must
 * outlive the page.
 */
#include "platform/graphics/print_page.h"

#include <cmath>
#include <utility>

#include "platform/system/text.h"

namespace kalvo {

PrintPage::PrintPage(PrintJob& job, PageLayout layout) : job_(job), layout_(std::move(layout)) {
  PrintHeader();
}

int PrintPage::Pixels(double millimetres) const {
  return static_cast<int>(std::lround(PaperUnits(millimetres)));
}

int PrintPage::ToMm(int length) const { return static_cast<int>(std::lround(length * 25.4 / kPageDpi)); }

void PrintPage::PrintNewPage() {
  if (layout_.later_pages) {
    job_.NewPage(*layout_.later_pages);
  } else {
    job_.NewPage();
  }
  PrintHeader();
}

bool PrintPage::MakeRoom(int height) {
  if (HasRoom(height)) return false;
  // Turns one page at most, so a height beyond the whole body still returns true and has to be
  // expected to overrun.
  PrintNewPage();
  return true;
}

void PrintPage::PrintNewLine(int count) {
  for (int i = 0; i < count; ++i) {
    // The cursor moves first and is then checked; if the page turns, PrintHeader places it anew
    // and the remaining lines count from there.
    cursor = {body_.left, cursor.y + line_height()};
    MakeRoom(line_height());
  }
}

void PrintPage::PrintText(std::string_view text) {
  const Canvas::Guard guard(canvas());
  canvas().SetFont(layout_.font);
  canvas().SetTextAlign(AlignX::kLeft, AlignY::kTop);
  canvas().Text(cursor, text);
  cursor.x += canvas().TextExtent(text).width;
}

void PrintPage::PrintLine(std::string_view text) {
  PrintText(text);
  PrintNewLine();
}

void PrintPage::PrintWrapped(std::string_view text) {
  const Canvas::Guard guard(canvas());
  canvas().SetFont(layout_.font);
  std::string line;
  // `<=` admits the empty word after a trailing space; the last word sets `start` to size + 1,
  // which ends the loop.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    std::string longer = line.empty() ? std::string(word) : line + ' ' + std::string(word);
    // Measured from the cursor, so a first line begun partway across holds less. An overwide word
    // is accepted while `line` is empty, or it would never be placed.
    if (!line.empty() && cursor.x + canvas().TextExtent(longer).width > body_.right) {
      PrintLine(line);
      longer = word;
    }
    line = std::move(longer);
    start = end + 1;
  }
  if (!line.empty()) PrintLine(line);
}

void PrintPage::PrintRightAligned(std::string_view text, int x) {
  const Canvas::Guard guard(canvas());
  canvas().SetFont(layout_.font);
  // PrintText then advances by this same width and so ends at x: 240 units of text ending at 1000
  // start at 760.
  cursor.x = x - canvas().TextExtent(text).width;
  PrintText(text);
}

void PrintPage::PrintTableRows(int count, const std::function<void()>& header,
                               const std::function<void(int)>& row) {
  header();
  for (int i = 0; i < count; ++i) {
    // `row` must move the cursor down itself, as nothing here does.
    if (MakeRoom(line_height())) header();
    row(i);
  }
}

std::vector<Rect> PrintPage::RuleCells(std::span<const int> edges, int height) {
  std::vector<Rect> cells;
  // n edges make n - 1 cells; at least one edge is needed for the cursor below.
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    cells.push_back({edges[i], cursor.y, edges[i + 1], cursor.y + height});
    canvas().Rectangle(cells.back());
  }
  cursor = {edges.front(), cursor.y + height};
  return cells;
}

void PrintPage::PrintGroupHeader(
    std::span<const ColumnGroup> groups, std::span<const int> edges,
    const std::function<void(const Rect& cell, const std::string& text)>& print) {
  const int top = cursor.y;
  const int middle = top + line_height();
  const int bottom = middle + line_height();
  auto edge = edges.begin();
  for (const ColumnGroup& group : groups) {
    // Groups of 2 parts and 1 part need four edges: the first box runs from edge 0 to 2, the
    // second from 2 to 3.
    const Rect box{edge[0], top, edge[group.Parts()], bottom};
    canvas().Rectangle(box);
    print(group.subtitles.empty() ? box : Rect{box.left, top, box.right, middle}, group.title);
    for (std::size_t part = 0; part < group.subtitles.size(); ++part) {
      const Rect cell{edge[part], middle, edge[part + 1], bottom};
      // A lone sub-title gets no rule between it and its title.
      if (group.Parts() > 1) canvas().Rectangle(cell);
      print(cell, group.subtitles[part]);
    }
    edge += group.Parts();
  }
  cursor = {edges.front(), bottom};
}

void PrintPage::PrintHeader() {
  // Read again for each page, since its orientation may differ from the last one's.
  paper_ = job_.PageSize();
  const PageMargins& margins = layout_.margins;
  body_ = {Pixels(margins.left), Pixels(margins.top), paper_.width_px - Pixels(margins.right),
           paper_.height_px - Pixels(margins.bottom)};
  cursor = {body_.left, body_.top};
  PrintText(Format(layout_.header.c_str(), ++page_number_));
  cursor = {body_.left, body_.top + 2 * line_height()};
}

}  // namespace kalvo
