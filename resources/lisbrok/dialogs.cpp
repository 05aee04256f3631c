/*
 * Builds the bearing program's dialogs as DialogTemplate values, nested out of rows, columns,
 * groups and controls. The helpers in the unnamed namespace make the parts that several dialogs
 * share, such as button rows, numbered edits, result tables and picture areas, and the public
 * functions supply the texts and ids. Nothing is kept between calls. Edits get their ids from
 * their position, so the order of the prompts is tied to the code that reads them. Result lines
 * carry an explicit ResultId and can be reordered freely.
 */
#include "resources/lisbrok/dialogs.h"

namespace kalvo::bearing {
namespace {

using namespace layout;

constexpr char kCelsius[] = "*Po*pC";

// The text of the accepting button varies between dialogs, but its id stays kOk, so the wording
// has no effect on how the answer is recognised.
Buttons InputButtons(std::string_view accept) {
  return {Button{kOk, accept}, Button{kCancel, "&Отмена"}, Button{kHelp, "&Справка"}};
}

// For dialogs that only show something: there is no input to discard, hence no cancel button.
Buttons ClosingButtons() { return {Button{kOk, "OK"}, Button{kHelp, "&Справка"}}; }

// A unit written with markup goes into `unit`; a plain one is simply part of the label. Without a
// unit the pointer stays null, which Edits tests.
struct Prompt {
  const char* label;
  const char* unit = nullptr;
};

// Labelled edits, numbered from the record's field `first` on.
Column Edits(std::initializer_list<Prompt> prompts, int first = 0) {
  std::vector<Item> fields;
  // In LiquidOilDlg the first group has two prompts from field 0 and gets 40 and 41, and the
  // second has four from field 2 and gets 42 to 45. A wrong `first` would make ids overlap or
  // leave a gap against the record.
  int id = kFirstEdit + first;
  for (const Prompt& prompt : prompts) {
    const Edit edit{id++};
    // The unit is a separate third part of the field, so that its markup is formatted while the
    // label stays plain text.
    fields.push_back(prompt.unit ? Field{prompt.label, edit, Formatted{prompt.unit}}
                                 : Field{prompt.label, edit});
  }
  return Column(fields);
}

// Numbers from field 0, so a dialog can hold just one such group. A second group of edits must
// call Edits with its own `first`, as LiquidOilDlg does.
Group Parameters(std::initializer_list<Prompt> prompts) { return {"Ввод параметров", Edits(prompts)}; }

Button MoreButton() { return {kMoreButton, "Дополнительные параметры .."}; }

// Puts the drawing of the dimensions to the left of the input, with the buttons under both. The
// input is passed as an Item because some dialogs add more than the group of edits.
DialogTemplate GeometryDialog(const char* picture, const Item& input, std::string_view accept) {
  return {"Геометрия подшипника", Column{Row{Illustration{Picture(picture)}, input}, InputButtons(accept)}};
}

// Its single edit is kFirstEdit, the same id as the first edit of the larger dialogs, so the
// number alone does not tell which parameter was typed.
DialogTemplate AdditionalDialog(const char* caption, const char* label) {
  return {caption, Column{Group{"Дополнительные параметры", Edits({{label}})}, InputButtons("OK")}};
}

// The pointer to member picks the column of kScaleChoices to take ids from, so both axes share one
// list of labels. For "2 : 1" the x axis gets 66 and the y axis 64. The ids of the x axis do not
// run in sequence and must be read from the table, not counted.
Group ScaleButtons(const char* title, int ScaleChoice::*button) {
  std::vector<Item> buttons;
  for (const ScaleChoice& choice : kScaleChoices) buttons.push_back(Button{choice.*button, choice.label});
  return {title, Grid{2, buttons}};
}

// One row of the result table: the texts are fixed here, and the number is shown in the control
// with this id.
struct ResultLine {
  const char* label;
  const char* symbol;
  ResultId id;
  const char* unit;
};

// Flattens the lines into one run of cells, which the grid breaks again after every fourth: seven
// lines make 28 cells. The 4 below must stay equal to the number of cells pushed for a line.
Group Resume(std::initializer_list<ResultLine> lines) {
  std::vector<Item> cells;
  for (const ResultLine& line : lines) {
    // The explicit conversions to Item give the braced list one element type, without which the
    // loop would not compile. A cell left out for one line would shift all later ones into the
    // wrong columns.
    for (const Item& cell :
         {Item(line.label), Item(Formatted{line.symbol}), Item(Value{line.id}), Item(Formatted{line.unit})}) {
      cells.push_back(cell);
    }
  }
  return {"Резюме", Grid{4, cells}};
}

// Used for the radial bearing with fluid friction and for the thrust bearing. Both get the same
// button ids, and only the title says which variation is sampled.
Group SampleButtons(const char* title) {
  return {title, Row{Button{kArrayButton, "Массив"}, Button{kHistogramButton, "Гисто"}, Stretch{}}};
}

// Takes the size of the picture alone and adds the shadow on both sides: 200 by 160 becomes an
// area of 204 by 164.
Area ShadowedArea(int id, Size picture) {
  return {id, {picture.width + kPictureShadow, picture.height + kPictureShadow}};
}

DialogTemplate ResultsDialog(const Item& pictures, const Item& values) {
  return {"Результаты расчета", Column{Row{pictures, values}, ClosingButtons()}};
}

}  // namespace

// The kind chosen here corresponds to the three sets of geometry, conditions and results dialogs
// below. The drawing area reuses the general id kDrawingArea, which is unique only within a
// dialog.
DialogTemplate SelectTypeDlg() {
  return {"Выбор типа подшипника...",
          Column{Row{Area{kDrawingArea, {177, 149}},
                     Group{"Тип подшипника",
                           Column{Radio{kFluidRadio, "Радиальный подшипник\nжидкостного трения"},
                                  Radio{kSemiFluidRadio, "Радиальный подшипник \nполу-жидкостного трения"},
                                  Radio{kThrustRadio, "Упорный подшипник"}}}},
                 InputButtons("OK")}};
}

// The six prompts become edits 40 to 45. The button for more parameters stands outside the group,
// so it does not affect their numbering.
DialogTemplate LiquidGeometryDlg() {
  return GeometryDialog("lisbrok/radial_dimensions",
                        Column{Parameters({{"Диаметер вала, мм"},
                                           {"Длина контактной зоны, мм"},
                                           {"Чистота поверхности вала, мкм"},
                                           {"Чистота поверхности отв., мкм"},
                                           {"Нецилиндричность вала, мм"},
                                           {"Нецилиндричность отв., мм"}}),
                               MoreButton()},
                        "OK");
}

DialogTemplate SemiLiquidGeometryDlg() {
  return GeometryDialog(
      "lisbrok/radial_dimensions",
      Column{Parameters({{"Диаметр вала, мм"}, {"Длина контактной зоны, мм"}}), MoreButton(), Stretch{}},
      "Да");
}

// The inner diameter is edit 40 and the outer one 41; strings.cpp has a message for an outer
// diameter that is not the larger.
DialogTemplate ThrustGeometryDlg() {
  return GeometryDialog("lisbrok/thrust_dimensions",
                        Parameters({{"Внутренний диаметр, мм"},
                                    {"Внешний диаметр, мм"},
                                    {"Ширина смазочной канавки, мм"},
                                    {"Неперпендикулярность к A , мм"},
                                    {"Неперпендикулярность к B, мм"},
                                    {"Чистота поверхности вала, мкм"},
                                    {"Чистота поверхности опоры, мкм"}}),
                        "Да");
}

DialogTemplate GeometryAddDlg() { return AdditionalDialog("Геометрия подшипника", "Радиальный зазор, мм"); }

DialogTemplate LiquidCondsDlg() {
  return {"Условия работы", Column{Parameters({{"Радиальная сила, Н"},
                                               {"Скорость вращения, об/мин"},
                                               {"Температура масла,", kCelsius},
                                               {"Давление масла, Пa"}}),
                                   MoreButton(), InputButtons("Да")}};
}

// Eight prompts take the ids 40 to 47, so the friction coefficient is 46 and the film thickness
// 47. A prompt inserted higher up would move both.
DialogTemplate SemiLiquidCondsDlg() {
  return {"Условия работы", Column{Parameters({{"Радиальная сила, Н"},
                                               {"Скорость вращения, об/мин"},
                                               {"Темп. окружающей среды,", kCelsius},
                                               {"Площадь корпуса,", "м*P2*p"},
                                               {"Модуль Юнга, МПа"},
                                               {"Теплопроводность,", "Вт/м*S***s*Pо*pС*s"},
                                               {"Коэффициент трения"},
                                               {"Мин. толщина пленки масла, мм"}}),
                                   InputButtons("Да")}};
}

DialogTemplate ThrustCondsDlg() {
  return {"Условия работы", Column{Parameters({{"Осевая сила, Н"},
                                               {"Скорость вращения, об/мин"},
                                               {"Температура масла,", kCelsius},
                                               {"Число поверхностей "},
                                               {"Макс. допустимая нагрузка, МПа"},
                                               {"Коэфф. наклонной плоскости"}}),
                                   InputButtons("OK")}};
}

DialogTemplate LiquidAddDlg() {
  return AdditionalDialog("Условия работы подшипника", "Контактный угол масла, град");
}

// Input is either a brand or two points of viscosity and temperature, chosen by the radios of the
// first group. The groups for the feed zone and for the points have ids of their own, so each can
// be addressed as a whole.
DialogTemplate LiquidOilDlg() {
  const Group mode{"Данные по вязкости",
                   Column{Radio{kTwoPointsRadio, "Значения"}, Radio{kBrandRadio, "Марка масла"},
                          Field{"Марка масла", Combo{kBrandCombo}}}};
  const Group zone{"Подача масла в..",
                   Column{Radio{kWorkingZoneRadio, "рабочую зону"},
                          Radio{kNonWorkingZoneRadio, "нерабочую зону"}, Stretch{}},
                   kZoneGroup};
  const Group properties{"Основные параметры", Edits({{"Теплоемкость масла, ", "Дж/(кг*S***s*Pо*pС)"},
                                                      {"Плотность масла, ", "кг/м*P3*p"}})};
  // Starts at field 2, after heat capacity and density. Both viscosities come before both
  // temperatures, so point 1 is made of edits 42 and 44 and point 2 of 43 and 45.
  const Group points{"Значения вязкости",
                     Column{Edits({{"Вязкость масла при темп. 1, Пa*сек"},
                                   {"Вязкость масла при темп. 2, Пa*сек"},
                                   {"Температура 1,", kCelsius},
                                   {"Температура 2, ", kCelsius}},
                                  2),
                            Button{kGraphButton, "Определить зависимость"}},
                     kPointsGroup};
  return {"Ввод характеристик масла...", Column{Row{mode, zone}, properties, points, InputButtons("Да")}};
}

// Has no buttons: accepting, scale, grid step and clearing are commands of GraphTools.
DialogTemplate OilGraphDlg() {
  return {"Зависимость Температура-Вязкость для масла", Area{kDrawingArea, {760, 560}}};
}

DialogTemplate ScaleDlg() {
  return {"Установка масштаба", Column{Row{ScaleButtons("Ось Температура", &ScaleChoice::x_button),
                                           ScaleButtons("Ось Вязкость", &ScaleChoice::y_button)},
                                       InputButtons("OK")}};
}

// The order fixes the axes: the first edit is kGridStepXEdit, 40, and the second kGridStepYEdit,
// 41.
DialogTemplate GridDlg() {
  return {"Шаг сетки", Column{Edits({{"Шаг оси X"}, {"Шаг оси Y"}}), InputButtons("OK")}};
}

DialogTemplate ProgressDlg() {
  return {"Идет расчет ...",
          Column{Area{kDrawingArea, {303, 26}}.Fixed(), Buttons{Button{kCancel, "Отмена"}}}};
}

// The two pictures need different ids because they are in the same dialog. The note stands between
// the table and the sample buttons.
DialogTemplate LResultsDlg() {
  return ResultsDialog(
      Column{ShadowedArea(kDrawingArea, {200, 160}), ShadowedArea(kSecondDrawingArea, {200, 160})},
      Column{Resume({{"Минимальная толщина пленки,", "h*Smin", kFluidFilmValue, "[мм]"},
                     {"Критическая толщина пленки, ", "h*Scr", kCriticalFilmValue, "[мм]"},
                     {"Рекомендуемый радиальный зазор,", "δ", kClearanceValue, "[мм]"},
                     {"Максимальная темп. масла,", "T*Smax", kMaxTemperatureValue, "[*Po*pC]"},
                     {"Средняя температура масла,", "T*Sa", kMeanTemperatureValue, "[*Po*pC]"},
                     {"Потери на трение, N", "", kFrictionPowerValue, "[кВт]"},
                     {"Расход масла, Q ", "", kOilFlowValue, "[м*P3*p/с]"}}),
             Label{"", kOutsideTablesNote}, SampleButtons("Колебания зазора")});
}

// Quantities that several kinds of bearing have keep one id: kMeanTemperatureValue appears in all
// three result dialogs.
DialogTemplate SResultsDlg() {
  return ResultsDialog(ShadowedArea(kDrawingArea, {200, 210}),
                       Resume({{"Реальный коэффициент трения,", "f*Sreal", kFrictionValue, "[ - ]"},
                               {"Относительный диаметральный зазор", "", kRelativeClearanceValue, "[ - ]"},
                               {"Диаметр вкладыша, D", "", kLinerDiameterValue, "[мм]"},
                               {"Средняя температура,", "T*Sav", kMeanTemperatureValue, "[*Po*pC]"},
                               {"Среднее давление на подшипник,", "P*Sav", kMeanPressureValue, "[МПа]"}}));
}

// The minimum film has its own id here, kThrustFilmValue, apart from kFluidFilmValue of the radial
// bearing, whereas the critical film and the oil flow share theirs.
DialogTemplate TResultsDlg() {
  return ResultsDialog(
      ShadowedArea(kDrawingArea, {220, 270}),
      Column{Resume({{"Угол скоса наклонной плоскости,", "α*Sc", kSlopeValue, "[град]"},
                     {"Средняя температура масла,", "T*Sav", kMeanTemperatureValue, "[*Po*pC]"},
                     {"Минимальная толщина пленки масла,", "h*Smin", kThrustFilmValue, "[мм]"},
                     {"Критическая толщина пленки масла,", "h*Scr", kCriticalFilmValue, "[мм]"},
                     {"Полный расход масла, Q", "", kOilFlowValue, "[м*P3*p/с]"},
                     {"Угловой размер горизонтального участка,", "θ*S2", kHorizontalAngleValue, "[град]"},
                     {"Угловой размер наклонного участка,", "θ*S1", kInclinedAngleValue, "[град]"}}),
             SampleButtons("Осевые биения")});
}

// The variance is in square micrometres and the deviation, its square root, in micrometres: a
// variance of 4 goes with a deviation of 2.
DialogTemplate ArrayDlg() {
  return {"", Column{Group{"", List{kSampleList, 54, 20}},
                     Column{Field{"Математическое ожидание:", Value{kSampleMean}, "[мкм]"},
                            Field{"Дисперсия:", Value{kSampleVariance}, "[мкм²]"},
                            Field{"Среднее квадратическое :", Value{kSampleDeviation}, "[мкм]"}},
                     ClosingButtons()}};
}

DialogTemplate ClearVariationDlg() {
  return {"Колебания зазора.", Column{Area{kDrawingArea, {560, 380}}, ClosingButtons()}};
}

// Cancelling is the only answer it offers, as in ProgressDlg.
DialogTemplate CancelDlg() {
  return {"Идет печать.",
          Column{Label{"Печать сводки расчета"}.Centered(), Buttons{Button{kCancel, "Отмена"}, Stretch{}}}};
}

DialogTemplate AboutDlg() {
  return {"О программе Lisbrok",
          Column{Row{Stretch{}, Area{kDrawingArea, {150, 150}}.Fixed(), Stretch{}}, Heading{"Калво Lisbrok"},
                 Label{"Расчет радиальных и упорных подшипников скольжения"}.Centered(),
                 Buttons{Button{kOk, "OK"}, Button{kHelp, "&Справка"}, Stretch{}}}};
}

}  // namespace kalvo::bearing
