/*
 * Builds the menu, the keys and the two tool bars of the bearing program as plain values that
 * share the numbers of Command and GraphCommand. The menu is the source of the texts: MainTools
 * builds it again and looks up each button's text by command, so a button and its menu entry
 * cannot drift apart. The graph's tool bar brings its own texts.
 */
#include "resources/lisbrok/commands.h"

namespace kalvo::bearing {

Menu LisbrokMenu() {
  return {
      {"&Файл",
       {{"&Сохранить...\tCTRL+S", kSaveCommand},
        {"&Загрузить...\tCTRL+L", kLoadCommand},
        kSeparator,
        {"&Печать...\tCTRL+P", kPrintCommand},
        {"&Установка принтера...", kPrinterSetupCommand},
        kSeparator,
        {"&Выход \t CTRL+X", kExitCommand}}},
      {"&Данные",
       {{"&Тип подшипника...", kKindCommand},
        {"&Геометрия...", kGeometryCommand},
        {"Условия &работы...", kConditionsCommand},
        {"Параметры &масла...", kOilCommand}}},
      {"&Расчет", kCalculateCommand},
      {"Р&езультаты", kResultsCommand},
      {"&Помощь", {{"Подсказка...\tCTRL+H", kHelpCommand}, {"&О программе", kAboutCommand}}},
  };
}

// The keys named after the tabs in the menu texts are only words; this table makes them work, so
// change both together. The text kChooseKind in strings.cpp likewise names Ctrl+B for choosing the
// bearing type.
std::vector<Accelerator> LisbrokAccel() {
  return {{'S', kSaveCommand},       {'L', kLoadCommand}, {'P', kPrintCommand},
          {'X', kExitCommand},       {'B', kKindCommand}, {'G', kGeometryCommand},
          {'W', kConditionsCommand}, {'H', kHelpCommand}, {'U', kAboutCommand}};
}

ToolRows MainTools() {
  const Menu menu = LisbrokMenu();
  // The command must be an entry of LisbrokMenu, because its text is looked up there.
  const auto button = [&](Command command, const char* picture) {
    return ToolButton{command, Picture(picture), MenuText(menu, command)};
  };
  return {{button(kLoadCommand, "common/icons/open"), button(kSaveCommand, "common/icons/save"),
           button(kPrintCommand, "common/icons/print"), button(kGeometryCommand, "lisbrok/icons/geometry"),
           button(kConditionsCommand, "lisbrok/icons/conditions"), button(kOilCommand, "lisbrok/icons/oil"),
           button(kCalculateCommand, "common/icons/calculate"),
           button(kResultsCommand, "common/icons/results")}};
}

// These commands are not in the menu, so their texts are written here instead of being looked up.
ToolRows GraphTools() {
  return {{{kAcceptGraph, Picture("common/icons/ok"), "Принять"},
           {kScaleGraph, Picture("common/icons/scale"), "Масштаб"},
           {kGridGraph, Picture("common/icons/grid"), "Шаг сетки"},
           {kClearGraph, Picture("common/icons/delete"), "Стереть точки"}}};
}

}  // namespace kalvo::bearing
