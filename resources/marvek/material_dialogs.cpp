// The templates of the material and section parameters dialogs.
#include "resources/marvek/material_dialogs.h"

namespace kalvo::beam {

using namespace layout;

// Built at the first call and kept until the program ends, so callers may hold the reference. The
// dialogs in dialogs.cpp are instead built anew at each call.
const DialogTemplate& MaterialTemplate() {
  static const DialogTemplate dialog{
      "Материал", Column{Group{" Характеристики материала ",
                               Column{Field{"Предел прочности, МПа", Edit{kStrengthEdit}},
                                      Field{"Модуль Юнга, МПа", Edit{kYoungEdit}},
                                      Field{"Коэффициент Пуассона", Edit{kPoissonEdit}},
                                      Field{"Плотность материала, кГ/куб.м", Edit{kDensityEdit}}}},
                         Buttons{Button{kDatabaseButton, "База данных"}, Button{kOk, "&Ok"},
                                 Button{kCancel, "&Отмена"}, Button{kHelp, "&Справка"}}}};
  return dialog;
}

// A browse template in the sense of DbControl: two lists and the grid's area, with only the
// counter and the help button of the optional controls. Help is kDbHelp here, not the kHelp of the
// other two templates.
const DialogTemplate& SelectMaterialTemplate() {
  static const DialogTemplate dialog{
      "Материал",
      Column{Row{"&Тип:", Combo{kTypeCombo, 26}, "&Группа :", Combo{kGroupCombo, 26}, Stretch{},
                 Value{kDbCounter, 7}.Disabled()},
             Area{kDbGridFrame, {860, 260}},
             Buttons{Button{kOk, "&Выбрать"}, Button{kCancel, "Отмена"}, Button{kDbHelp, "Помощь"}}}};
  return dialog;
}

// Shows results only, so the figures are in Value controls, not Edit ones. Each unit is part of a
// caption, and the numbers put in must be in that unit.
const DialogTemplate& SectionParametersTemplate() {
  // Equal to control::kSetSection of the segment dialog. The button is laid out disabled.
  constexpr int kEditButton = 112;
  static const DialogTemplate dialog{
      "Результаты",
      Column{
          Group{"Геометрия", Column{Field{"Площадь сечения    [кв.мм]", Value{kAreaValue, 16}},
                                    Field{"X координата центра масс [мм]", Value{kCentroidXValue, 16}},
                                    Field{"Y координата центра масс [мм]", Value{kCentroidYValue, 16}}}},
          Group{"Момент инерции сечения", Column{Field{"вокруг оси X   [мм^4]", Value{kInertiaXValue, 16}},
                                                 Field{"вокруг оси Y   [мм^4]", Value{kInertiaYValue, 16}}}},
          Group{"", Column{Field{"Угол наклона главных центральных осей [Град]", Value{kAxesAngleValue, 16}},
                           Field{"Жесткость на кручение, [Н*кв.мм/Град]", Value{kStiffnessValue, 16}}}},
          Buttons{Button{kOk, "&Ok"}, Button{kEditButton, "Редактировать"}.Disabled(),
                  Button{kHelp, "&Справка"}}}};
  return dialog;
}

}  // namespace kalvo::beam
