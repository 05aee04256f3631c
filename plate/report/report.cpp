/*
 * Puts the printed report together from top to bottom: task title, picture with colour legend,
 * summary, parameters and load tables. The blocks share one page object and its cursor, each
 * starting where the one before left it, so their order in the code is their order on paper.
 * Blocks without content are skipped.
 */
#include "plate/report/report.h"

#include "core/analysis/ui/color_legend.h"
#include "core/geometry/contour/contour.h"
#include "plate/model/task_inputs.h"
#include "plate/report/load_tables.h"
#include "plate/report/model_picture.h"
#include "plate/report/summary.h"
#include "resources/common/analysis_strings.h"

namespace kalvo::plate {
namespace {

// By task type.
constexpr const char* kTaskTitles[] = {"", "Задача: Кручение с изгибом",
                                       "Задача: Плоско напряженное состояние",
                                       "Задача: Стационарная теплопроводность"};

void PrintColorLegend(PrintLayout& page, const Analysis& analysis) {
  const Size bar{page.Pixels(10), page.Pixels(50)};
  // Two lines for the title above the bar. The page break, the bar's position and the final cursor
  // move all count with this height.
  const int heading = 2 * page.line_height();
  // The bar may reach into the bottom margin.
  if (page.cursor.y + heading + bar.height > page.paper().height_px) page.PrintNewPage();
  // Taken only after the possible page break, since it depends on the cursor.
  const Point corner = page.cursor + Point{bar.width, 0};
  page.canvas().Text(corner, analysis.task == TaskType::kHeat ? "Диапазон цветов температур [C]"
                                                              : "Диапазон цветов напряжений [MПа]");
  // Labels of 7.5 pt rather than the screen's share, which would print them under 5 pt.
  DrawColorLegend(page.canvas(), analysis.parameters.ResultRange(), Rect::At(corner + Point{0, heading}, bar),
                  0.8);
  page.cursor.y += heading + bar.height;
  page.PrintNewLine();
}

}  // namespace

void PrintReport(PrintJob& job, const Drawing& drawing, const Analysis& analysis, const EditorColors& colors,
                 const LengthUnit& unit) {
  PrintLayout page(job);
  page.PrintNewLine();
  // The enum's values index the titles, so both must keep the same order.
  page.PrintLine(kTaskTitles[static_cast<int>(analysis.task)]);

  const Box2D box = ContoursBoundingBox(drawing).value_or(Box2D());
  // A flat box is skipped too: the picture divides by its sides, and its scales need two different
  // ends.
  if (box.Width() > 0 && box.Height() > 0) {
    PrintModelPicture(page, drawing, analysis, colors, box);
    page.PrintNewLine();
    page.PrintNewLine();
    if (HasResults(analysis)) PrintColorLegend(page, analysis);
  }
  if (analysis.task == TaskType::kNone) return;

  PrintSummary(page, analysis, unit);
  if (HasResults(analysis) && analysis.mesh.coarse) {
    page.PrintNewLine();
    page.PrintWrapped(analysis_text::kCoarseMesh);
  }
  PrintParameters(page, analysis);
  const std::vector<Table> tables = LoadTables(analysis, unit);
  for (const Table& table : tables) {
    // Comparing addresses finds the first table, which works because the loop holds references;
    // blank lines thus come only between tables.
    if (&table != &tables.front()) page.PrintNewLine();
    PrintTable(page, table);
  }
}

}  // namespace kalvo::plate
