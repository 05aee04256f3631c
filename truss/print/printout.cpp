// The content of the two tables, and the order of the printout.
#include "truss/print/printout.h"

#include "truss/model/measures.h"
#include "truss/print/print_drawing.h"
#include "truss/print/print_table.h"
#include "truss/view/numbers.h"

namespace kalvo::truss {
namespace {

// The optional columns and the cells of each row are added under the same conditions and in the
// same order. Changing one without the other would put values under the wrong title or leave a row
// short of cells.
PrintTable RodTable(const TrussModel& model, const PrintSelection& selection) {
  PrintTable table{"Таблица: Параметры стержней",
                   kPrintSmallFont,
                   {{" Номер "},
                    {"  Длина [m]  "},
                    {"  Поперечное сечение  ", {"[sq.mm]"}},
                    {" Модуль Юнга ", {"[N/sq.mm]"}}}};
  if (selection.table_stress) table.columns.push_back({"   Напряжение [N/sq.mm]   "});
  if (selection.table_load) table.columns.push_back({"   Нагрузка  [N]   "});
  for (int i = 0; i < model.RodCount(); ++i) {
    const TrussRod& rod = model.rods[i];
    // A rod added since the last calculation is printed with zeros, where the drawing leaves its
    // label out.
    const RodResult result = rod.result.value_or(RodResult{});
    // Lengths are kept in mm and printed in m: 2500 becomes 2.500.
    std::vector<std::string> row{std::to_string(i), FixedText(RodLength(model, rod) / 1000, 3),
                                 FixedText(rod.parameters.area, 1), FixedText(rod.parameters.modulus, 0)};
    if (selection.table_stress) row.push_back(FixedText(result.stress, 2));
    if (selection.table_load) row.push_back(FixedText(result.axial_force, 0));
    table.rows.push_back(std::move(row));
  }
  return table;
}

// Two of the three columns are split into x and y, so each row needs five values.
PrintTable NodeTable(const TrussModel& model) {
  const std::vector<std::string> axes{"x", "y"};
  PrintTable table{"Таблица: Параметры узлов и узловые перемещения",
                   kPrintTextFont,
                   {{"  Номер  "}, {"   Проекции силы   [kN]   ", axes}, {"   Перемещение   [mm]   ", axes}}};
  for (int i = 0; i < model.NodeCount(); ++i) {
    // A node without a force still gets its row, with zeros. Forces go from N to kN, so 1500 is
    // printed as 1.500.
    const TrussForce force = ForceAt(model, i);
    const auto [u, v] = model.nodes[i].displacement;
    table.rows.push_back({std::to_string(i), FixedText(force.fx / 1000, 3), FixedText(force.fy / 1000, 3),
                          FixedText(u, 2), FixedText(v, 2)});
  }
  return table;
}

}  // namespace

// The drawing comes first because it is fitted to the rest of the page; the tables then follow
// below it. The rod table needs both of its flags, since without rod_table the drawing carries the
// values instead.
void PrintTruss(PrintJob& job, const TrussModel& model, const PrintSelection& selection) {
  PrintPage page = StartPrintout(job);
  PrintDrawing(page, model, selection);
  page.MoveDown(2 * kPrintLineHeight);
  if (selection.print_parameters && selection.rod_table) PrintTablePages(page, RodTable(model, selection));
  if (selection.print_displacements) PrintTablePages(page, NodeTable(model));
}

}  // namespace kalvo::truss
