// Filling printed pages from the top down.
#include "platform/graphics/print_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/system/text.h"
#include "tests/support/driver.h"
#include "tests/support/same_pictures.h"

namespace kalvo {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A table long enough for several pages, whose header must stand on each of them above the rows that follow
// it.
TEST(PrintPage, ATableRunsOnToNewPagesUnderItsHeaderWithoutLosingARow) {
  const Driver driver;  // for the application, and a folder
  Printer printer;
  printer.PrintToFile(driver.Path("table.pdf"));
  constexpr int kRows = 100;
  {
    PrintJob job(printer, "Table", Orientation::kPortrait);
    PrintPage page(job, {.font = {.size = 42}, .line_height = 100, .header = "Page %d of the report"});
    page.PrintLine("Before the table");
    const std::vector<ColumnGroup> groups = {{"Index"}, {"Point", {"x", "y"}}};
    const int edges[] = {300, 600, 900, 1200};
    page.PrintTableRows(
        kRows,
        [&] {
          page.PrintGroupHeader(groups, edges, [&](const Rect& cell, const std::string& text) {
            page.canvas().Text(cell.Center(), text);
          });
        },
        [&](int row) {
          const std::vector<Rect> cells = page.RuleCells(edges, page.line_height());
          page.canvas().Text(cells[0].Center(), Format("row%03d", row));
        });
    EXPECT_TRUE(job.Finish());
  }

  const std::vector<std::string> pages = ReadPdfPages(driver.Path("table.pdf"));
  ASSERT_GE(pages.size(), 3u);
  int next_row = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string& text = pages[i];
    EXPECT_THAT(text, HasSubstr(Format("Page %d of the report", static_cast<int>(i + 1))));
    EXPECT_THAT(text, HasSubstr("Index"));
    EXPECT_THAT(text, HasSubstr("Point"));
    if (i > 0) {
      EXPECT_THAT(text, Not(HasSubstr("Before the table")));
    }
    // The rows go on where the last page left them, and the header stands above the first of them.
    const std::size_t header = text.find("Index");
    for (std::size_t at = text.find("row"); at != std::string::npos; at = text.find("row", at + 1)) {
      EXPECT_LT(header, at);
      EXPECT_EQ(text.substr(at, 6), Format("row%03d", next_row++));
    }
  }
  EXPECT_EQ(next_row, kRows);
}

// A printer serves one job after another; what the last one left behind must not move the next one's page.
TEST(PrintJob, EachJobStartsFromAFreshPrinter) {
  const Driver driver;
  const auto print = [&](Printer& printer, const std::string& name, auto&& draw) {
    printer.PrintToFile(driver.Path(name));
    PrintJob job(printer, name, Orientation::kPortrait);
    draw(job.GetCanvas());
    EXPECT_TRUE(job.Finish());
  };
  const auto page = [](Canvas& canvas) {
    canvas.SetBrush(kLightGray);
    canvas.Rectangle({100, 100, 2000, 300});
    canvas.SetFont({.size = 60});
    canvas.Text({150, 150}, "Заголовок");
  };
  Printer used;
  print(used, "before.pdf", [](Canvas& canvas) {
    canvas.SetFont({.size = 42, .angle = 30});
    canvas.Text({1200, 2100}, "Последняя строка");
  });
  print(used, "after.pdf", page);
  Printer fresh;
  print(fresh, "fresh.pdf", page);
  EXPECT_TRUE(SamePictures(driver.Path("fresh.pdf"), driver.Path("after.pdf")));
}

}  // namespace
}  // namespace kalvo
