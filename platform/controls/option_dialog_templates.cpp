/*
 * Builds the layouts of the option dialogs as plain values; their behaviour is attached later
 * through the control ids. The ids of radio and preset buttons run on from a first id in the order
 * of their table, so that the code behind a dialog can turn an offset into an index. A change of
 * order here must therefore be matched in that table.
 */
#include "platform/controls/option_dialog_templates.h"

#include "platform/system/text.h"

namespace kalvo {

using namespace layout;

Item StandardButtons() {
  return Buttons{Button{kOk, "O&k"}, Button{kCancel, "&Отмена"}, Button{kHelp, "&Справка"}};
}

// Reading down one column and then the other must follow kLengthUnits, as AskUnits uses the offset
// from kFirstUnit as the index.
DialogTemplate units_dialog::Template() {
  const Column metric{Radio{kFirstUnit, "М&иллиметры"}, Radio{kFirstUnit + 1, "&Сантиметры"},
                      Radio{kFirstUnit + 2, "&Метры"}};
  const Column imperial{Radio{kFirstUnit + 3, "&Дюймы"}, Radio{kFirstUnit + 4, "&Футы"},
                        Radio{kFirstUnit + 5, "&Ярды"}};
  return {"Единицы", Column{Group{"Единицы длины", Row{metric, imperial}}, StandardButtons()}};
}

DialogTemplate scale_dialog::Template() {
  // The first half of kPresets reduces and the second enlarges, so the table must keep its even
  // split: ids 103 to 110 and 111 to 118.
  constexpr int kHalf = kPresets.size() / 2;
  const auto presets = [](int first) {
    std::vector<Item> buttons;
    for (int i = first; i < first + kHalf; ++i) buttons.push_back(Button{kFirstPreset + i, kPresets[i].text});
    return Grid{2, buttons};
  };
  return {"Выбор масштаба", Column{Field{"Установить масштаб 1 к :", Edit{kScale}},
                                   Row{Group{"Уменьшение", presets(0)}, Group{"Увеличение", presets(kHalf)}},
                                   StandardButtons()}};
}

// The unit's name goes into the label text, so the template is built anew for each unit.
DialogTemplate grid_dialog::Template(const char* unit) {
  const Column types{Radio{kFirstType, "&Нет сетки"}, Radio{kFirstType + 1, "&Сплошная"},
                     Radio{kFirstType + 2, "&Пунктирная"}, Radio{kFirstType + 3, "&Точечная"}};
  return {"Параметры сетки", Column{Field{Label{Format("Шаг сетки, [%s]", unit), kStepLabel}, Edit{kStep}},
                                    Group{"Вид сетки", types}, StandardButtons()}};
}

DialogTemplate cursor_step_dialog::Template(const char* unit) {
  return {"Шаг курсора", Column{Field{Label{Format("Шаг курсора, [%s]", unit), kStepLabel}, Edit{kStep}},
                                StandardButtons()}};
}

DialogTemplate scheme_dialog::Template(int element_count) {
  const Group schemes{"Цветовые схемы",
                      Grid{3,
                           {"С&хема", Combo{kSchemes, 30}, Button{kRemove, "&Удалить"}, "&Новая схема",
                            Edit{kNewName, 30}, Button{kAdd, "&Добавить"}}}};
  const Group elements{"Элементы",
                       Column{List{kElements, 26, element_count}.Proportional(),
                              Row{Area{kSwatch, {48, 24}}, Button{kChangeColor, "&Изменить цвет..."}}}};
  // This dialog has no Help button, so it does not use StandardButtons.
  return {kCaption, Column{schemes, Row{elements, Group{"Образец", Area{kSample, {210, 180}}}},
                           Buttons{Button{kOk, "O&k"}, Button{kCancel, "&Отмена"}}}};
}

}  // namespace kalvo
