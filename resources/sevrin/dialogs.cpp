/*
 * Describes the plate program's dialogs as nested values: columns, rows, groups and grids that
 * hold labelled fields, radio buttons and pictures. Small helpers build the pieces that several
 * dialogs share, so that a shared field has the same label and control id wherever it appears. The
 * public functions combine these pieces with the ids from the header, and both results dialogs go
 * through one common builder. No state is kept: a call builds a new template, and values are put
 * in and read back elsewhere, by control id.
 */
#include "resources/sevrin/dialogs.h"

#include "platform/controls/option_dialog_templates.h"
#include "platform/system/text.h"

namespace kalvo::plate {

using namespace layout;

namespace {

// Used by the material and the plate dialog alike, under one id. The unit agrees with the
// strengths beside it in the material dialog, as 1 N/mm² is 1 MPa.
Item YoungField() { return Field{"Модуль упругости, [Н/кв.мм]", Edit{parameter_dialog::kYoung}}; }
Item PoissonField() { return Field{"Коэффициент Пуассона", Edit{parameter_dialog::kPoisson}}; }

// Puts the axis letter and the unit into the label: 'x' and "мм" give "Приложена в x, мм:". The
// axis and the id are not checked against each other, so the caller has to pair 'x' with kX and so
// on.
Item PlaceField(char axis, const char* unit, int id) {
  return Field{Format("Приложена в %c, %s:", axis, unit), Edit{id}};
}
Item DesignationField() { return Field{"Обозначение", Edit{force_dialog::kDesignation}}; }
Item IndexField() { return Field{"Индекс", Edit{force_dialog::kIndex}}; }

// Puts the delete button second, right after the first standard button. This needs StandardButtons
// to have at least one child, or begin() + 1 would lie past the end. The change is made to a local
// item, so the buttons of other dialogs stay as they are.
Item ForceButtons(const char* delete_text) {
  Item buttons = StandardButtons();
  buttons.children.insert(buttons.children.begin() + 1, Button{force_dialog::kDelete, delete_text});
  return buttons;
}

// The labels in which the two summaries differ.
struct SummaryLabels {
  // The templates fill this struct by position, so the order of the fields is the order of the
  // texts in their braces; swapping two would mislabel results without a compile error.
  const char* area;
  const char* centroid_x;
  const char* centroid_y;
  const char* moments;
  const char* load;
};

Item Result(const char* label, int id) { return Row{label, Stretch{}, Value{id, 14}}; }

// Takes the rows by value because it adds to them: the greatest stress goes in front of whatever
// the caller gives. The section dialog thus shows three stress rows and the plate dialog one.
DialogTemplate Summary(const SummaryLabels& labels, std::vector<Item> stress_rows) {
  using namespace results_dialog;
  stress_rows.insert(stress_rows.begin(),
                     Result("Маx нормальное эквивалентное напряжение [МПа]", kMaxStress));
  // kAngle is the 184 of results_dialog, through the using directive above; force_dialog has
  // another kAngle, 162.
  const Column geometry{Result(labels.area, kArea), Result(labels.centroid_x, kCentroidX),
                        Result(labels.centroid_y, kCentroidY),
                        Result("Угол наклона главных центральных осей [Град]", kAngle)};
  const Column moments{Result("вокруг оси X   [мм^4]", kMomentX), Result("вокруг оси Y   [мм^4]", kMomentY)};
  return {"Результаты", Column{Group{"Геометрия", geometry}, Group{labels.moments, moments},
                               Group{labels.load, Column(stress_rows)},
                               Buttons{Button{kOk, "&Ok"}, Button{kShowMap, "&Карта напряжений"},
                                       Button{kHelp, "&Справка"}}}};
}

}  // namespace

DialogTemplate task_dialog::Template() {
  // Two columns, filled in pairs of a picture and its radio button, so the items must keep
  // alternating. The radio ids are 101 to 103, and the chosen id less kTaskBase is the task type.
  const Grid tasks{
      2,
      {Illustration{Picture("sevrin/task_torsion")}, Radio{kTaskBase + 1, "Задача кручения с изгибом"},
       Illustration{Picture("sevrin/task_plane_stress")},
       Radio{kTaskBase + 2, "Задача на плоско напряженное состояние"},
       Illustration{Picture("sevrin/task_heat")},
       Radio{kTaskBase + 3, "Задача стационарной теплопроводности"}}};
  return {"Задача", Column{Group{"Тип решаемой задачи", tasks}, StandardButtons()}};
}

DialogTemplate parameter_dialog::MaterialTemplate() {
  return {"Параметры материала", Column{Field{"Предел текучести  [MПа]", Edit{kYieldStrength}},
                                        Field{"Предел прочности   [MПа]", Edit{kUltimateStrength}},
                                        YoungField(), PoissonField(), StandardButtons()}};
}

DialogTemplate parameter_dialog::PlateTemplate() {
  return {"Параметры пластины", Column{YoungField(), PoissonField(),
                                       Field{"Толщина пластины, [мм]", Edit{kThickness}}, StandardButtons()}};
}

// The unit goes into the labels only: nothing is converted here, so the numbers shown must already
// be in that unit. The force itself stays in newtons.
DialogTemplate force_dialog::NormalTemplate(const char* unit) {
  const Column fields{PlaceField('x', unit, kX), PlaceField('y', unit, kY),
                      Field{"Значение, Н", Edit{kValue}}, DesignationField(), IndexField()};
  return {"Нормальная сила",
          Column{Row{fields, Illustration{Picture("sevrin/normal_force")}}, ForceButtons("&Удалить")}};
}

DialogTemplate force_dialog::TangentialTemplate(const char* unit) {
  // Offers two ways to give one force, by components or by modulus and angle. Both groups are laid
  // out whichever is chosen, and no initial choice is made here. A single & marks the access key,
  // and && shows as one &.
  const Group mode{"Данные", Row{Radio{kByComponents, "&Проекции"}, Radio{kByModulus, "&Модуль && Угол"}}};
  const Group components{"Проекции", Column{Field{"X, Н", Edit{kFx}}, Field{"Y, Н", Edit{kFy}}}};
  const Group polar{"Модуль && Угол",
                    Column{Field{"Модуль, Н", Edit{kModulus}}, Field{"Угол, Град", Edit{kAngle}}}};
  const Group place{"Координаты",
                    Column{PlaceField('x', unit, kX), PlaceField('y', unit, kY), PlaceField('z', unit, kZ)}};
  // The stretch takes up the height left over, since this group has two fields and the place group
  // next to it has three.
  const Group symbols{"Символы", Column{DesignationField(), IndexField(), Stretch{}}};
  return {"Касательная сила", Column{Row{Column{mode, Grid{2, {components, polar, place, symbols}}},
                                         Illustration{Picture("sevrin/tangential_force")}},
                                     ForceButtons("&Удалить силу")}};
}

DialogTemplate results_dialog::SectionTemplate() {
  return Summary({"Площадь сечения    [кв.мм]", "X координата центра масс [мм]",
                  "Y координата центра масс [мм]", "Момент инерции сечения", "Нагрузка"},
                 {Result("Коэффицент запаса прочности", kStrengthSafety),
                  Result("Коэффицент запаса текучести", kYieldSafety)});
}

// With no rows of its own, the load group is left with the greatest stress alone, so the controls
// for the two safety factors do not exist in this dialog.
DialogTemplate results_dialog::PlateTemplate() {
  return Summary({"Площадь    [кв.мм]", "X координата центра  [мм]", "Y координата центра  [мм]",
                  "Момент инерции ", "Напряжение"},
                 {});
}

DialogTemplate AboutDialog() {
  return AboutTemplate("О Калво Kestrix", Illustration{Picture("sevrin/about")}, "Калво Kestrix",
                       {"Программа 2D конечно элементного анализа деталей машин", "Версия 3.1"}, "O&k");
}

// Has no button but kCancel, so there is nothing to confirm.
DialogTemplate PrintCancelDialog() {
  return {"Печать",
          Column{Label{"Kestrix печатает"}.Centered(), Label{"Нажмите Отменить для останова"}.Centered(),
                 Buttons{Button{kCancel, "&Отменить"}, Stretch{}}}};
}

}  // namespace kalvo::plate
