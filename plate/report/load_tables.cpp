/*
 * Builds the report's load tables from the loading of an analysis. One function per kind of load
 * lays out the column groups and fills the rows, and LoadTables picks the kinds that belong to the
 * task and drops the empty ones. Lengths are divided by the chosen unit, while forces, pressures
 * and temperatures are printed as stored. In each table the cells of a row must follow the order
 * of the columns, because the printer matches them by position.
 */
#include "plate/report/load_tables.h"

#include "platform/system/text.h"

namespace kalvo::plate {
namespace {

ColumnGroup PointColumns(const char* title, const LengthUnit& unit) {
  return {Format("%s [%s]", title, unit.name), {"x", "y"}};
}

std::vector<ColumnGroup> RunColumns(const LengthUnit& unit) {
  return {PointColumns("Начальная точка", unit), PointColumns("Конечная точка", unit)};
}

// Four cells in the order of RunColumns: start x, start y, end x, end y. With a unit of 10
// millimetres, a start at x = 250 is printed as 25.
std::vector<double> RunCells(const Line2D& ends, const LengthUnit& unit) {
  const Point2D start = ends.p1 / unit.millimetres;
  const Point2D end = ends.p2 / unit.millimetres;
  return {start.x, start.y, end.x, end.y};
}

Table NormalForceTable(const ForceList& forces, const LengthUnit& unit) {
  Table table{"Таблица: Нормальные силы", 120, {PointColumns("Координаты", unit), {"Значение [Н]"}}};
  for (const Force& force : forces) {
    const Point2D at = force.point / unit.millimetres;
    table.rows.push_back({at.x, at.y, force.max_value});
  }
  return table;
}

Table TangentialForceTable(const ForceList& forces, const LengthUnit& unit) {
  Table table{"Таблица: Касатальные силы",
              150,
              {PointColumns("Координаты", unit), {"Проекции [Н]", {"on x", "on y"}}}};
  // The coordinate group gets a third column here, so a row has five cells and z must come before
  // the two projections.
  table.groups[0].subtitles.push_back("z");
  table.text_height = 0.6;
  for (const Force& force : forces) {
    const Point2D at = force.point / unit.millimetres;
    table.rows.push_back(
        {at.x, at.y, force.z / unit.millimetres, force.max_components.x, force.max_components.y});
  }
  return table;
}

// One list of runs serves two tasks: `heat` changes only the titles, and the values are read as
// temperatures instead of pressures.
Table BoundaryLoadTable(const BoundaryLoadList& runs, bool heat, const LengthUnit& unit) {
  Table table{heat ? "Таблица: Температура на границе" : "Таблица: Распределенная нагрузка", 240,
              RunColumns(unit)};
  table.groups.push_back({heat ? "Температура [C]" : "Давление [Н/мм]"});
  for (const BoundaryLoadRun& run : runs) {
    table.rows.push_back(RunCells(GetBoundaryLoadRunEnds(run), unit));
    // The value goes behind the four coordinates of the row just added, under the group appended
    // last.
    table.rows.back().push_back(GetBoundaryLoadRunValue(run));
  }
  return table;
}

Table PointFixingTable(const PointFixingList& fixings, const LengthUnit& unit) {
  Table table{"Таблица: Закрепления точек", 120, {PointColumns("Координаты", unit)}};
  table.centred = false;
  for (const PointFixing& fixing : fixings) {
    const Point2D at = fixing.point / unit.millimetres;
    table.rows.push_back({at.x, at.y});
  }
  return table;
}

Table BoundaryFixingTable(const BoundaryFixingList& runs, const LengthUnit& unit) {
  Table table{"Таблица: Закрепление участков границы", 180, RunColumns(unit)};
  for (const BoundaryFixingRun& run : runs)
    table.rows.push_back(RunCells(GetBoundaryFixingRunEnds(run), unit));
  return table;
}

}  // namespace

std::vector<Table> LoadTables(const Analysis& analysis, const LengthUnit& unit) {
  const Loading& loading = analysis.loading;
  std::vector<Table> tables;
  switch (analysis.task) {
    case TaskType::kTorsionBending:
      tables = {NormalForceTable(loading.normal_forces, unit),
                TangentialForceTable(loading.tangential_forces, unit)};
      break;
    case TaskType::kPlaneStress:
      tables = {TangentialForceTable(loading.tangential_forces, unit),
                BoundaryLoadTable(loading.boundary_loads, false, unit),
                PointFixingTable(loading.point_fixings, unit),
                BoundaryFixingTable(loading.boundary_fixings, unit)};
      break;
    case TaskType::kHeat:
      tables = {BoundaryLoadTable(loading.boundary_loads, true, unit)};
      break;
    case TaskType::kNone:
      break;
  }
  // Done after the choice by task, so that a kind of load without entries leaves no title with a
  // bare header in the report.
  std::erase_if(tables, [](const Table& table) { return table.rows.empty(); });
  return tables;
}

}  // namespace kalvo::plate
