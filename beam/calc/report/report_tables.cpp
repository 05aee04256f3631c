/*
 * Turns the beam's loads and the calculated results into rows of text and hands them to
 * PrintRuledTable, which does the drawing. Each table takes the same path: figures are gathered as
 * ValueRows, NumberedRows formats them, and Columns divides the width. Tables follow each other
 * down the page through the shared cursor. A table whose rows come out empty prints nothing, so
 * the code here can offer every kind of item without checking first.
 */
#include "beam/calc/report/report_tables.h"

#include <algorithm>

#include "beam/calc/report/ruled_table.h"
#include "beam/calc/result_tables.h"
#include "platform/system/text.h"
#include "resources/marvek/result_strings.h"

namespace kalvo::beam {
namespace {

using namespace result_string;

// The semicolon parts the two lines of the header cell.
constexpr std::string_view kDistanceHeader = "Расстояние от;левого конца балки, мм";
constexpr double kTallTitle = 4.0 / 3;
constexpr double kSmallFont = 0.7;

// In lines: what a table needs below the cursor to start on the page, and what a heading before it takes.
constexpr int kTableRoom = 5;
constexpr int kHeadingLines = 2;

// Describes the table of one kind of point item. A directed kind has an angle as a third value,
// and the pattern must take one double, since it formats the row's values one at a time.
struct ItemTable {
  ItemKind kind;
  int title;
  std::string_view value_header;
  bool directed = false;
  const char* pattern = "%10.2f ";
  int room = kTableRoom;
};

// The order here is the order on paper. PrintLoadTables also takes the first entry as the table
// that may follow the heading directly, so its room matters there.
constexpr ItemTable kItemTables[] = {
    {ItemKind::kRadialForce, kRadialForces, "Модуль, Н", true, "%10.2f ", 3},
    {ItemKind::kBendingMoment, kBendingMoments, "Модуль, Нxм", true},
    {ItemKind::kAxialForce, kAxialForces, "Значение, Н"},
    {ItemKind::kTorsionMoment, kTorsionMoments, "Значение, Нxм"},
    {ItemKind::kMass, kMasses, "Значение, кг"},
    {ItemKind::kInertia, kInertias, "Значение, кг x кв.м", false, "%10.3f "},
};

// The result is in pixels: the smallest of the body's width, the body's lower edge less a margin,
// and the limit.
int TableWidth(const ReportPage& page, int limit_mm) {
  return std::min(
      {page.body().Width(), page.body().bottom - page.Pixels(kReportMarginMm), page.Pixels(limit_mm)});
}

// Headers with their shares of the width that the column of row numbers leaves.
std::vector<TableColumn> Columns(int table_width, int number_width,
                                 const std::vector<std::pair<std::string_view, int>>& shares) {
  // Each share is taken from what is still left, so the rounding evens out and the columns add up
  // exactly to table_width. With 165 pixels left and shares 2, 2, 3, 3 the widths are 33, 33, 49
  // and 50; taking 3/10 of 165 twice would give 49 and 49 and lose a pixel. The shares must not
  // add up to 0.
  int total = 0;
  for (const auto& [header, share] : shares) total += share;
  std::vector<TableColumn> columns = {{"N", number_width}};
  int rest = table_width - number_width;
  for (const auto& [header, share] : shares) {
    columns.push_back({header, rest * share / total});
    rest -= columns.back().width;
    total -= share;
  }
  return columns;
}

std::vector<std::vector<std::string>> NumberedRows(const ValueRows& values, const char* pattern) {
  std::vector<std::vector<std::string>> rows;
  for (const std::vector<double>& row : values) {
    // The row's number is the count of rows already finished, so the first is 0. It takes the
    // first cell, and a row of n values therefore needs n + 1 columns.
    std::vector<std::string> texts = {Format("%d ", static_cast<int>(rows.size()))};
    for (const double value : row) texts.push_back(Format(pattern, value));
    rows.push_back(std::move(texts));
  }
  return rows;
}

bool HasItemKind(ItemKind kind, const std::vector<BeamItem>& items) {
  return std::ranges::find(items, kind, &BeamItem::kind) != items.end();
}

// Items of other kinds are passed over; if none match, the table has no rows and is not printed.
// The angle's value and its column depend on the same flag, because PrintRow takes one text for
// each cell.
void PrintItemTable(ReportPage& page, const std::vector<BeamItem>& items, const ItemTable& table) {
  ValueRows values;
  for (const BeamItem& item : items) {
    if (item.kind != table.kind) continue;
    values.push_back({item.position, item.modulus});
    if (table.directed) values.back().push_back(item.angle);
  }
  std::vector<std::pair<std::string_view, int>> shares = {{kDistanceHeader, 1}, {table.value_header, 1}};
  if (table.directed) shares.emplace_back("Угол, град", 1);
  PrintRuledTable(page, {.title = ResultString(table.title),
                         .columns = Columns(TableWidth(page, 180), page.Pixels(15), shares),
                         .rows = NumberedRows(values, table.pattern),
                         .room = table.room});
}

void PrintDistributedLoadTable(ReportPage& page, const Beam& beam) {
  ValueRows values;
  for (const DistributedLoad& load : beam.loads)
    values.push_back({load.x_from, load.x_to, load.q_from, load.q_to});
  RuledTable table{.title = ResultString(kDistributedLoads),
                   .columns = Columns(TableWidth(page, 180), page.Pixels(15),
                                      {{"Левая;граница, мм", 2},
                                       {"Правая;граница, мм", 2},
                                       {"Удельная сила на;левой границе, Н/мм", 3},
                                       {"Удельная сила на;правой границе, Н/мм", 3}}),
                   .rows = NumberedRows(values, "%8.2f "),
                   .font_height = kSmallFont};
  // NumberedRows made one row for each load in the same order, so the iterator keeps step with the
  // loads. The letter for the load's plane goes behind the number: "0 " becomes "0 В ".
  auto row = table.rows.begin();
  for (const DistributedLoad& load : beam.loads)
    (row++)->front() += load.plane == LoadPlane::kVertical ? "В " : "Г ";
  PrintRuledTable(page, table);
}

// A heading asks for `room` lines, and never stands at the foot of a page without the start of its first
// table. `after_break` lines more come below a new page's header.
void PrintHeading(ReportPage& page, int text, int room, int first_table_room, int after_break) {
  // With room 4 and a first table that needs 5 lines, the heading asks for max(4, 2 + 5) = 7
  // lines. Asking for 4 alone could leave the heading on one page and its table on the next.
  if (page.MakeRoom(std::max(room, kHeadingLines + first_table_room) * page.line_height())) {
    page.PrintNewLine(after_break);
  }
  page.PrintText(ResultString(text));
  page.PrintNewLine(kHeadingLines);
}

}  // namespace

void PrintLoadTables(ReportPage& page, const Beam& beam) {
  const std::vector<BeamItem> items = BeamItems(beam);
  // Distributed loads are listed also on a beam without point items: the report shows every load.
  if (items.empty() && beam.loads.empty()) return;
  page.PrintNewLine();
  const ItemTable& first = kItemTables[0];
  // If there are no radial forces, their table is skipped and another one comes first, so the
  // usual room of 5 lines is counted instead of 3. The heading then asks for 7 lines rather than
  // 5.
  PrintHeading(page, kLoadsHeading, 4, HasItemKind(first.kind, items) ? first.room : kTableRoom, 1);
  for (const ItemTable& table : kItemTables) PrintItemTable(page, items, table);
  PrintDistributedLoadTable(page, beam);
}

// Without supports it returns before the blank lines, so the cursor stays where it was. The five
// columns match the five values of a row from ReactionRows, in the same order.
void PrintReactionsSection(ReportPage& page, const ResultDiagrams& results) {
  if (results.support_count == 0) return;
  page.PrintNewLine(2);
  PrintRuledTable(page, {.title = ResultString(kReactions),
                         .columns = Columns(TableWidth(page, 180), page.Pixels(10),
                                            {{kDistanceHeader, 2},
                                             {"Реакция;верт., Н", 1},
                                             {"Реакция;гориз., Н", 1},
                                             {"Модуль;Н", 1},
                                             {"Угол,;град", 1}}),
                         .rows = NumberedRows(ReactionRows(results), "%9.2f "),
                         .title_height = kTallTitle,
                         .room = 6});
}

void PrintFrequencyTables(ReportPage& page, const VibrationResults& results) {
  // The heading is printed if at least one kind of vibration has modes; a kind without modes then
  // drops out by its empty rows.
  if (results.vertical.count + results.horizontal.count + results.torsion.count == 0) return;
  page.PrintNewLine(2);
  PrintHeading(page, kFrequenciesHeading, 4, kTableRoom, 0);
  const std::pair<int, const VibrationModes&> kinds[] = {{kVerticalModes, results.vertical},
                                                         {kHorizontalModes, results.horizontal},
                                                         {kTorsionModes, results.torsion}};
  for (const auto& [title, modes] : kinds) {
    PrintRuledTable(page, {.title = ResultString(title),
                           .columns = Columns(TableWidth(page, 170), page.Pixels(15),
                                              {{"Частота, рад/с", 1}, {"Частота, Гц", 1}}),
                           .rows = NumberedRows(FrequencyRows(modes), "%-10.3lf "),
                           .title_height = kTallTitle,
                           .header_height = kTallTitle,
                           .font_height = kSmallFont});
  }
}

}  // namespace kalvo::beam
