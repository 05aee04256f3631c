#include "resources/marvek/result_dialogs.h"

#include "beam/calc/results.h"

namespace kalvo::beam {
namespace {

using namespace layout;
using namespace result_control;
using enum DiagramType;

Button DiagramButton(DiagramType type, std::string_view label) {
  return {kReactions + static_cast<int>(type), label};
}

Group PlanesGroup(std::string_view title, DiagramType vertical, DiagramType horizontal) {
  return {title, Row{DiagramButton(vertical, "Верт."), DiagramButton(horizontal, "Гориз.")}};
}

}  // namespace

DialogTemplate ResultsDialogTemplate() {
  const Column statics{
      Row{PlanesGroup(" Момент изгиба ", kVerticalMoment, kHorizontalMoment),
          PlanesGroup(" Угол изгиба ", kVerticalSlope, kHorizontalSlope),
          PlanesGroup(" Поперечные силы ", kVerticalShear, kHorizontalShear)},
      Group{" Деформации ",
            Row{DiagramButton(kVerticalDeflection, "Верт."), DiagramButton(kHorizontalDeflection, "Гориз."),
                DiagramButton(kAxialDeformation, "Осевые")}},
      Grid{3,
           {Button{kReactions, "Реакции в опорах"}, DiagramButton(kAxialForce, "Осевые силы"),
            DiagramButton(kStress, "Напряжения"), DiagramButton(kTorsionMoment, "Момент кручения"),
            DiagramButton(kTwist, "Угол кручения ")}}};
  const Column frequencies{
      Group{"Изгибные колебания:", Row{Button{kVerticalModes, "Верт."}, Button{kHorizontalModes, "Гориз."}}},
      Button{kTorsionModes, "Крутильные колебания"}};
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
