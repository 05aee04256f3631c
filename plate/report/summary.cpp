/*
 * Prints the report's single values in a fixed layout, with the label on the left, the number
 * ending at a common column and the unit behind it. The small helpers build on each other, from
 * unit to value to whole line, and the two public blocks are sequences of such lines. Each block
 * first asks for room for the lines it is going to print, so those counts must follow when a line
 * is added or removed.
 */
#include "plate/report/summary.h"

#include <cmath>

#include "plate/model/task_inputs.h"
#include "platform/system/text.h"
#include "resources/sevrin/strings.h"

namespace kalvo::plate {
namespace {

// Where values end and their units begin.
int ValueColumn(const PrintLayout& page) { return page.body().right - page.Pixels(30); }

void PrintUnit(PrintLayout& page, std::string_view unit) {
  // The cursor is set outright, so the unit starts at the same place whatever the lengths of label
  // and number.
  page.cursor.x = ValueColumn(page);
  if (!unit.empty()) page.PrintText("    " + std::string(unit));
}

void PrintValue(PrintLayout& page, std::string_view label, double value, std::string_view unit) {
  page.PrintText(label);
  page.PrintRightAligned(Format("%10.3f", value), ValueColumn(page));
  PrintUnit(page, unit);
}

void PrintValueLine(PrintLayout& page, std::string_view label, double value, std::string_view unit = {}) {
  PrintValue(page, label, value, unit);
  page.PrintNewLine();
}

void PrintSecondMoment(PrintLayout& page, std::string_view label, double moment, const LengthUnit& unit) {
  page.cursor.x += page.Pixels(10);
  // A second moment is a length to the fourth power: with a unit of 10 millimetres the stored
  // value is divided by 10000.
  PrintValue(page, label, moment / std::pow(unit.millimetres, 4), unit.name);
  {
    // The exponent is drawn apart from the unit's text, in a font of 2 millimetres. The guard
    // brings the report's font back before the next line.
    const Canvas::Guard guard(page.canvas());
    page.canvas().SetFont({.size = 1.0 * page.Pixels(2)});
    page.canvas().Text(page.cursor, "4");
  }
  page.PrintNewLine();
}

void PrintGeometry(PrintLayout& page, const SectionProperties& section, const LengthUnit& unit) {
  const double mm = unit.millimetres;
  // The area goes by the square of the unit: 500 square millimetres become 5.000 with a unit of 10
  // millimetres.
  PrintValueLine(page, " Площадь", section.area / (mm * mm), Format("sq.%s", unit.name));
  page.PrintText(Format(" Центр масс: X= %10.3f Y= %10.3f", section.xc / mm, section.yc / mm));
  PrintUnit(page, unit.name);
  page.PrintNewLine();
  page.PrintLine(" Момент инерции");
  PrintSecondMoment(page, "вокруг оси X", section.ix, unit);
  PrintSecondMoment(page, "вокруг оси Y", section.iy, unit);
  PrintValueLine(page, " Угол наклона главных центральных осей ", RadToDeg(section.alpha), "deg");
}

}  // namespace

void PrintSummary(PrintLayout& page, const Analysis& analysis, const LengthUnit& unit) {
  const TaskParameters& task = analysis.parameters;
  // The longest case, torsion with bending: a blank line, the title, six lines of geometry, the
  // largest stress and two safety factors make 11.
  page.MakeRoom(11 * page.line_height());
  page.PrintNewLine();
  page.PrintLine("Суммарные результаты:");
  // Without a calculation of this drawing the section's figures are zeros and the safety factors those of
  // an earlier one.
  if (!HasResults(analysis)) {
    page.PrintLine(LoadString(kStrings, text::kNoResults));
    return;
  }
  PrintGeometry(page, analysis.section, unit);
  // Heat ends after the geometry, since its results are temperatures and not stresses.
  if (analysis.task == TaskType::kHeat) return;
  PrintValueLine(page, " Максимальное напряжение", task.max_result, "MPa");
  if (analysis.task != TaskType::kTorsionBending) return;
  PrintValueLine(page, " Коэффициент запаса прочности", task.strength_safety);
  PrintValueLine(page, " Коэффициент запаса текучести", task.yield_safety);
}

void PrintParameters(PrintLayout& page, const Analysis& analysis) {
  if (analysis.task == TaskType::kHeat) return;
  const TaskParameters& task = analysis.parameters;
  // The title and its values stay together on one page, after a blank line.
  const int values = analysis.task == TaskType::kTorsionBending ? 4 : 3;
  // Two lines for the blank and the title, then the values: six lines for torsion with bending,
  // five for plane stress.
  page.MakeRoom((2 + values) * page.line_height());
  page.PrintNewLine();
  page.PrintLine("Параметры пластины:");
  if (analysis.task == TaskType::kTorsionBending) {
    PrintValueLine(page, " Предел текучести", task.yield_strength, "MPa");
    PrintValueLine(page, " Предел прочности", task.ultimate_strength, "MPa");
  }
  PrintValueLine(page, " Коэффициент упругости", task.material.young, "MPa");
  PrintValueLine(page, " Коэффициент Пуассона", task.material.poisson);
  if (analysis.task == TaskType::kPlaneStress)
    PrintValueLine(page, " Толщина пластины", task.thickness, "mm");
}

}  // namespace kalvo::plate
