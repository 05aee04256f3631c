// The layouts and texts of the truss program's dialogs.
#include "resources/dolgar/dialogs.h"

namespace kalvo::truss {
namespace {

using namespace layout;

// Returns an Item, not Buttons, so that it can stand as the last entry of a Column. Dialogs whose
// texts or buttons differ from these three spell out their own row.
Item UsualButtons() {
  return Buttons{Button{kOk, "O&k"}, Button{kCancel, "&Отмена"}, Button{kHelpButton, "&Подсказка"}};
}

// The edit id tells the two users of this layout apart: kAreaEdit for the section, kModulusEdit
// for the modulus. The apply button has its own id beside kOk, so taking the value for one rod and
// for all of them stay two separate answers.
DialogTemplate ValueForAllRods(const char* caption, const char* label, int edit) {
  return {caption, Column{Field{label, Edit{edit}},
                          Buttons{Button{kOk, "O&k"}, Button{kApplyToAllButton, "&Ввести всем"},
                                  Button{kCancel, "&Отмена"}, Button{kHelpButton, "&Подсказка"}}}};
}

}  // namespace

// Two named groups stand inside one outer group that carries an id, so the six radios can be
// addressed as a single choice across both systems of units.
DialogTemplate UnitsDlg() {
  constexpr int kAllUnits = 1000;
  // The index is the position of the unit, not a free number: index 0 gives 1001 for millimetres
  // and index 5 gives 1006 for yards. Moving a name to another index changes the unit that its
  // button stands for.
  const auto unit = [](int index, const char* name) { return Radio{kFirstUnitRadio + index, name}; };
  const Group metric{"Метрические", Column{unit(0, "миллиметры"), unit(1, "сантиметры"), unit(2, "метры")}};
  const Group english{"Английские", Column{unit(3, "дюймы"), unit(4, "футы"), unit(5, " ярды")}};
  return {"Единицы", Column{Group{"", Row{metric, english}, kAllUnits}, UsualButtons()}};
}

// The range is only a text here. Whatever checks the typed number has to agree with it, so change
// both together.
DialogTemplate ScaleDlg() {
  return {"Масштаб",
          Column{Row{"1:", Edit{kScaleEdit}, Stretch{}}, "Диапазон масштаба: 300 - 0.003", UsualButtons()}};
}

// The label of the step has an id, unlike a plain Field label, so its text, which names the unit,
// can be reached while the dialog is open.
DialogTemplate GridDlg() {
  return {"Сетка", Column{Field{Label{"Шаг сетки [mm]", kGridStepLabel}, Edit{kGridStepEdit}},
                          Check{kShowGridCheck, "Показать сетку"}, UsualButtons()}};
}

// One force can be given in two ways, by its projections or by its absolute value and angle. For
// example, projections of 3 and 4 are the same force as 5 at about 53.13 degrees. All four edits
// are in the template; the radios below tell which pair is meant.
DialogTemplate ForceDlg() {
  const Column fields{Field{"Проекция на ось X [kH]", Edit{kForceXEdit}},
                      Field{"Проекция на ось Y [kH]", Edit{kForceYEdit}},
                      Field{"Абсолютное значение [kH]", Edit{kForceModulusEdit}},
                      Field{"Угол с осью X [Град]", Edit{kForceAngleEdit}}};
  const Group kinds{
      "", Column{Radio{kProjectionsRadio, "Проекции"}, Radio{kModulusRadio, "Абсолютное значение"}}};
  return {"Сила",
          Column{fields, Row{kinds, Illustration{Picture("dolgar/pictures/force_system")}},
                 Buttons{Button{kOk, "Ok"}, Button{kCancel, "Отмена"}, Button{kHelpButton, "&Подсказка"}}}};
}

DialogTemplate NodesDlg() {
  return {"Узел", Column{Label{"Относительная координата [mm]", kCoordinateLabel},
                         Row{"X", Edit{kNodeXEdit}, Stretch{}, "Y", Edit{kNodeYEdit}}, UsualButtons()}};
}

// Uses the same edit ids as the two dialogs for all rods, so an id means the same quantity in each
// of them.
DialogTemplate PivotsParamDlg() {
  return {"Параметры стержня",
          Column{Field{"Поперечное сечение  [sq.mm]", Edit{kAreaEdit}},
                 Field{"Модуль упругости [N/sq.mm]", Edit{kModulusEdit}}, UsualButtons()}};
}

DialogTemplate CrossSectionDlg() {
  return ValueForAllRods("Поперечное сечение", "Сечение для всех стержней [sq.mm] ", kAreaEdit);
}

DialogTemplate YoungModulusDlg() {
  return ValueForAllRods("Модуль упругости", "Модуль упругости для всех стержней [N/sq.mm]", kModulusEdit);
}

// The stress check and the displacement check each stand directly above the pair of radios that
// refines them. The pairs are separate groups because one choice from each can hold at the same
// time.
DialogTemplate ResultsModeDlg() {
  const Group stresses{"", Column{Radio{kStressesInWindowRadio, "В отдельном окне"},
                                  Radio{kStressesOnRodsRadio, "На стержнях"}}};
  const Group scales{"", Column{Radio{kOptimalScaleRadio, "В оптимальном масштабе"},
                                Radio{kFitWholeRadio, "Разместить полностью"}}};
  return {"Режим показа результатов",
          Column{Check{kColorRangeCheck, "Показывать диапазон цветов"},
                 Check{kStressesCheck, "Показывать напряжения"}, stresses,
                 Check{kDisplacementsCheck, "Показывать смещения"}, scales, UsualButtons()}};
}

// Under the table radio the stress and the load are checks, since a table can have both columns.
// Under the radio for values on the rods they are radios, so one of them is chosen.
DialogTemplate PrintSelectionDlg() {
  const Group columns{"", Column{Check{kTableStressCheck, "Напряжение"}, Check{kTableLoadCheck, "Нагрузка"}}};
  const Group values{"", Column{Radio{kRodsStressRadio, "Напржение"}, Radio{kRodsLoadRadio, "Нагрузка"}}};
  const Group rods{"Стержни", Column{Check{kPrintParametersCheck, "Параметры"},
                                     Row{Column{Radio{kRodTableRadio, "Таблица"}, columns},
                                         Column{Radio{kValuesOnRodsRadio, "На стержнях"}, values}}}};
  // The print button has the id kOk, so accepting this dialog means printing.
  return {"Выбор данных для печати",
          Column{rods, Group{"Узлы", Check{kPrintDisplacementsCheck, "Смещения"}},
                 Buttons{Button{kSelectAllButton, "&Выбрать всё"}, Button{kSelectNoneButton, "&Отменить всё"},
                         Button{kOk, "&Печать"}, Button{kCancel, "&Отмена"}}}};
}

// Has no kOk: the one answer it can give is to stop the printing.
DialogTemplate CancelDlg() {
  return {"Dolgar",
          Column{Label{"Идёт печать"}.Centered(), Label{"Нажмите кнопку ОТМЕНА для прекращения"}.Centered(),
                 Buttons{Button{kCancel, "&Отмена"}, Stretch{}}}};
}

DialogTemplate AboutDlg() {
  return AboutTemplate("О программе Dolgar", Area{kAboutPicture, {240, 120}}, "Калво Dolgar",
                       {"Система расчёта", "ферменных конструкций", "Версия 3.1"}, "Ok");
}

// The order on the screen is not the order of the ids: the previous button comes first, though its
// id is one above that of the next button.
DialogTemplate DemoUserDlg() {
  return {"Демонстрация",
          Grid{2,
               {Button{kPreviousButton, "П&редыдущий"}, Button{kNextButton, "&Следующий"}.Default(),
                Button{kDemoCancelButton, "&Отмена"}, Button{kDemoHelpButton, "&Подсказка"}}}};
}

}  // namespace kalvo::truss
