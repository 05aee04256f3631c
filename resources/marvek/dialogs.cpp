// The layouts of the beam program's own dialogs.
#include "resources/marvek/dialogs.h"

#include "resources/marvek/strings.h"

namespace kalvo::beam {
namespace {

using namespace control;
using namespace layout;

// The closing row of the dialogs that edit one part of the beam. The delete button has the number
// kDelete whatever its caption, so the longer captions of the load and support dialogs change only
// what the user reads.
Item EditButtons(std::string_view delete_label = "&Удалить") {
  return Buttons{Button{kOk, "&Да"}, Button{kCancel, "&Отмена"}, Button{kDelete, delete_label},
                 Button{kHelp, "&Справка"}};
}

// The name and index by which an item is labelled. The control numbers are fixed, so a dialog can
// hold this group only once.
Item LabelGroup() {
  return Group{"Обозначение", Column{Field{"Имя", Edit{kName}}, Field{"Индекс", Edit{kIndex}}}};
}

// Puts the illustration beside the fields. The picture is given without its folder: "radial_force"
// becomes "marvek/pictures/radial_force". An empty name returns the fields as they are, which is
// how the inertia and mass dialogs come out without an illustration.
Item WithPicture(const Item& fields, std::string_view picture) {
  if (picture.empty()) return fields;
  return Row{fields, Illustration{Picture("marvek/pictures/" + std::string(picture))}};
}

// For a quantity with a direction across the beam, entered either as two components or as a
// modulus and an angle. The unit is joined to three captions, so "Н" gives "Модуль, Н"; the angle
// is in degrees whatever the unit. The unit is a std::string because two character pointers cannot
// be added.
DialogTemplate DirectedDialog(const char* caption, const std::string& unit, std::string_view picture) {
  const Column components{Radio{kByComponents, "&Проекции"}, Field{"Вертикальная, " + unit, Edit{kVertical}},
                          Field{"Горизонтальная, " + unit, Edit{kHorizontal}}};
  const Column polar{Radio{kByModulus, "&Модуль и угол"}, Field{"Модуль, " + unit, Edit{kModulus}},
                     Field{"Угол, град", Edit{kAngle}}};
  // The position has the same control number here as in the scalar and support dialogs.
  const Column fields{Field{"Расстояние от левого конца балки, мм", Edit{kPosition}},
                      Group{"Значение", Row{components, polar}}, LabelGroup()};
  return {caption, Column{WithPicture(fields, picture), EditButtons()}};
}

// For a quantity that one number describes. Unlike DirectedDialog, it adds no unit: the captions
// passed in must already name theirs. The number goes to kValue whether it is a force, a moment or
// a mass, so code that reads it must know which dialog is open.
DialogTemplate ScalarDialog(const char* caption, const char* position, const char* value,
                            std::string_view picture = {}) {
  const Column fields{Field{position, Edit{kPosition}}, Field{value, Edit{kValue}}, LabelGroup()};
  return {caption, Column{WithPicture(fields, picture), EditButtons()}};
}

}  // namespace

DialogTemplate RadialForceDialog() {
  return DirectedDialog("Редактирование радиальной силы", "Н", "radial_force");
}

DialogTemplate AxialForceDialog() {
  return ScalarDialog("Редактирование осевой силы", "Приложена, мм", "Значение, Н", "axial_force");
}

DialogTemplate BendingMomentDialog() {
  return DirectedDialog("Редактирование момента изгиба", "Н*m", "bending_moment");
}

DialogTemplate TorsionMomentDialog() {
  return ScalarDialog("Момент кручения", "Приложен, мм", "Модуль, Н х м", "torsion_moment");
}

DialogTemplate InertiaDialog() {
  return ScalarDialog("Момент инерции", "Расстояние, мм", "Значение, кг х кв.м");
}

DialogTemplate MassDialog() {
  return ScalarDialog("Сосредоточенная масса", "Расстояние, мм", "Значение, кг");
}

// A load has two bounds in place of kPosition and an intensity at each, so its ends may differ. It
// lies in one plane, chosen by a radio button, and is not split into components. It has no label
// group.
DialogTemplate LoadDialog() {
  const Column fields{
      Field{"Левая граница, мм", Edit{kLeftBound}}, Field{"Правая граница, мм", Edit{kRightBound}},
      Field{"Удельная сила на левой границе, Н/мм", Edit{kLeftIntensity}},
      Field{"Удельная cила на правой границе, Н/мм", Edit{kRightIntensity}},
      Group{"Плоскость",
            Row{Radio{kVerticalPlane, "Вертикальная сила"}, Radio{kHorizontalPlane, "Горизонтальная сила"}}}};
  return {"Редактирование распределенной силы",
          Column{WithPicture(fields, "distributed_load"), EditButtons("&Удалить распределенную силу")}};
}

// The list of types gets no entries here; their names and pictures are in kSupportChoices. The
// stiffness field is laid out for all types of support.
DialogTemplate SupportDialog() {
  return {"Редактирование опоры",
          Column{Field{"Тип", Combo{kSupportType, 35}}, Field{"Расположение, мм", Edit{kPosition}},
                 Field{"Модуль упругости Н/мм", Edit{kStiffness}}, EditButtons("&Удалить опору")}};
}

DialogTemplate SegmentDialog() {
  // Both scale fields start disabled, so the code that runs the dialog must enable them before a
  // tapered segment can be entered.
  const Group taper{"Масштабный множитель правого конца",
                    Column{Field{"По горизонтали", Edit{kScaleH}.Disabled()},
                           Field{"По вертикали", Edit{kScaleV}.Disabled()}}};
  const Group section{"Поперечное сечение", Column{Area{kPreview, {200, 160}},
                                                   Row{Button{kSetSection, "Задать &сечение"},
                                                       Button{kSectionParameters, "&Параметры сечения"}}}};
  return {"Сегмент балки",
          Column{Row{Column{Field{"Длина сегмента, мм :", Edit{kLength}}, taper, Stretch{}}, section},
                 EditButtons()}};
}

// Check boxes, not radio buttons, so that several calculations can be chosen together.
DialogTemplate CalcTypeDialog() {
  const Column types{Check{kStatic, "Статический расчет"},
                     Check{kVerticalBending, "Изгибные колебания в вертикальной плоскости"},
                     Check{kHorizontalBending, "Изгибные колебания в горизонтальной плоскости"},
                     Check{kTorsion, "Крутильные колебания"}};
  return {"Калво Marvek",
          Column{Group{"Типы расчета", types},
                 Buttons{Button{kOk, "OK"}, Button{kCancel, "Отмена"}, Button{kHelp, "Справка"}}}};
}

DialogTemplate AboutDialog() {
  return AboutTemplate("О Калво Marvek", Area{kAnimation, {280, 110}}, "Калво Marvek",
                       {"Программа расчета прямолинейных балок", "Версия 3.1"}, "O&k");
}

}  // namespace kalvo::beam
