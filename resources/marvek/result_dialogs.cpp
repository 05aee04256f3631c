/*
 * Lays out the windows that present a calculated beam: a panel of buttons for diagrams and modes,
 * two tables, and the notice shown during printing. Each template is built anew and returned by
 * value, with no state kept between calls. The numbers from result_control link the controls to
 * the code that answers them. The two tables use the same numbers for the grid's area and the row
 * counter.
 */
#include "resources/marvek/result_dialogs.h"

namespace kalvo::beam {
namespace {

using namespace layout;
using namespace result_control;

// A pair of buttons for one quantity. Both numbers are plain integers, so swapping them would
// compile and put the wrong plane under each caption.
Group PlanesGroup(std::string_view title, int vertical, int horizontal) {
  return {title, Row{Button{vertical, "Верт."}, Button{horizontal, "Гориз."}}};
}

}  // namespace

// The number of a diagram's button also leads to its title: 1202 less kReactions is 2, and
// kDiagramTitles plus 2 is 552, the bending moment in the vertical plane.
DialogTemplate ResultsDialogTemplate() {
  const Column statics{
      Row{PlanesGroup(" Момент изгиба ", kVerticalMomentDiagram, kHorizontalMomentDiagram),
          PlanesGroup(" Угол изгиба ", kVerticalSlopeDiagram, kHorizontalSlopeDiagram),
          PlanesGroup(" Поперечные силы ", kVerticalShearDiagram, kHorizontalShearDiagram)},
      Group{" Деформации ",
            Row{Button{kVerticalDeflectionDiagram, "Верт."}, Button{kHorizontalDeflectionDiagram, "Гориз."},
                Button{kAxialDeformationDiagram, "Осевые"}}},
      Grid{3,
           {Button{kReactions, "Реакции в опорах"}, Button{kAxialForceDiagram, "Осевые силы"},
            Button{kStressDiagram, "Напряжения"}, Button{kTorsionMomentDiagram, "Момент кручения"},
            Button{kTwistDiagram, "Угол кручения "}}}};
  const Column frequencies{
      Group{"Изгибные колебания:", Row{Button{kVerticalModes, "Верт."}, Button{kHorizontalModes, "Гориз."}}},
      Button{kTorsionModes, "Крутильные колебания"}};
  // Close is the default button and has the number kCancel, so Enter and Esc have the same effect.
  return {"Калво Marvek",
          Column{Group{" Результаты", statics, 107}, Group{"Собственные частоты", frequencies, 108},
                 Buttons{Button{kCancel, "&Закрыть"}.Default(), Button{kShowAll, "&Показать все"}.Disabled(),
                         Button{kResultsHelp, "&Справка"}}}};
}

DialogTemplate ReactionTableTemplate() {
  return {"Реакции в опорах балки",
          Column{Area{kGridFrame, {680, 220}},
                 Row{Value{kRowCounter, 7}, Buttons{Button{kOk, "OK"}, Button{kHelp, "Справка"}}}}};
}

// Differs from the reaction table by a button that shows the selected mode and by its own number
// for help.
DialogTemplate FrequencyTableTemplate() {
  return {"Собственные частоты балки",
          Column{Area{kGridFrame, {400, 200}},
                 Row{Value{kRowCounter, 7}, Buttons{Button{kShowMode, "Показать форму"}, Button{kOk, "OK"},
                                                    Button{kFrequencyHelp, "Справка"}}}}};
}

DialogTemplate PrintCancelTemplate() {
  return {"Печать", Column{Label{"Идет печать", 101}.Centered(),
                           Label{"Нажмите кнопку ОТМЕНА для прекращения", 102}.Centered(),
                           Row{Stretch{}, Button{kCancel, "&Отмена"}, Stretch{}}}};
}

}  // namespace kalvo::beam
