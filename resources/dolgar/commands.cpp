// The menu, the shortcuts and the toolbar of the truss program.
#include "resources/dolgar/commands.h"

namespace kalvo::truss {

// The toolbar takes its captions from this menu, so rewording an item changes its button too.
// Items end in a command or open a submenu; "Расчёт" is a command directly on the bar. The keys
// after \t are text only and have to agree with TrussAccelerators.
Menu TrussMenu() {
  // "Новый" shows no shortcut, since Ctrl+N chooses the node mode in this program.
  return {{"&Файл",
           {{"&Загрузить...\tCtrl+L", kLoad},
            {"&Сохранить...\tCtrl+S", kSave},
            {"&Новый", kNew},
            kSeparator,
            {"&Печать...\tCtrl+T", kPrint},
            {"&Установка печати...", kPrinterSetup},
            kSeparator,
            {"Выход\tCtrl+X", kExit}}},
          {"&Установки",
           {{"&Единицы...\tCtrl+U", kUnits}, {"&Масштаб...\tCtrl+C", kScale}, {"&Сетка...\tCtrl+G", kGrid}}},
          {"&Инструменты",
           {{"&Узлы\tCtrl+N", kNodeMode},
            kSeparator,
            {"С&тержни\tCtrl+R", kRodMode},
            {"Одинаковые се&чения...", kSameSection},
            {"Одинаковые &модули упругости...", kSameModulus},
            {"&Параметры стержня\tCtrl+P", kRodParametersMode},
            kSeparator,
            {"&Горизонтально неподвижные опоры\tCtrl+H", kFixedXMode},
            {"&Вертикально неподвижные опоры\tCtrl+V", kFixedYMode},
            {"&Неподвижные опоры\tCtrl+I", kFixedXYMode},
            kSeparator,
            {"&Силы\tCtrl+F", kForceMode},
            kSeparator,
            {"Уда&ление\tCtrl+D", kDeleteMode}}},
          {"&Расчёт", kCalculate},
          {"Р&езультаты",
           {{"&Режим показа результатов...\tCtrl+M", kResultsMode},
            kSeparator,
            {"Показать перемещения", kShowDisplacements},
            {"Убрать перемещения", kHideDisplacements},
            kSeparator,
            {"Показать напряжения", kShowStresses},
            {"Убрать напряжения", kHideStresses},
            kSeparator,
            {"Показать диапазон цветов", kShowColorRange},
            {"Убрать диапазон цветов", kHideColorRange}}},
          kSeparator,
          {"&Подсказка",
           {{"&Подсказка\tCtrl+E", kHelpIndex},
            {"&Демо\tCtrl+O", kDemo},
            kSeparator,
            {"&О программе...\tCtrl+A", kAbout}}}};
}

// Holds one entry for each shortcut that TrussMenu shows, 19 in all, with no letter used twice.
// The set is separate from EditorAccelerators and partly at odds with it: N is kNodeMode here but
// kNew there, T prints here but sets the cursor step there. Units, scale, grid, load and save have
// the same letters in both.
std::vector<Accelerator> TrussAccelerators() {
  // Items such as kCalculate, kPrinterSetup and the showing and hiding of results have no key here
  // and show none in the menu. Giving one a key takes an entry here and a \t text there, with a
  // letter not yet in this list.
  return {{'S', kSave},        {'L', kLoad},
          {'T', kPrint},       {'X', kExit},
          {'U', kUnits},       {'C', kScale},
          {'G', kGrid},        {'N', kNodeMode},
          {'R', kRodMode},     {'P', kRodParametersMode},
          {'H', kFixedXMode},  {'V', kFixedYMode},
          {'I', kFixedXYMode}, {'F', kForceMode},
          {'D', kDeleteMode},  {'M', kResultsMode},
          {'E', kHelpIndex},   {'O', kDemo},
          {'A', kAbout}};
}

ToolRows TrussToolBar() {
  // Built once for the whole toolbar, as each caption is looked up in it.
  const Menu menu = TrussMenu();
  // Holds the menu by reference, which is enough because the lambda is called only while this
  // function runs. The picture's path is given in full, since some icons are shared and others
  // belong to this program.
  const auto button = [&](Command command, const char* picture) {
    return ToolButton{command, Picture(picture), MenuText(menu, command)};
  };
  // A default ToolButton, without command or picture, stands for the space between groups.
  const ToolButton gap;
  // The whole toolbar is one row. The two zoom buttons are written out with their captions because
  // TrussMenu has no item for kZoomOut or kZoomIn, so there is no text to look up. Any other
  // command put here through the lambda must have its item in the menu first.
  return {{button(kLoad, "common/icons/open"),
           button(kSave, "common/icons/save"),
           button(kPrint, "common/icons/print"),
           gap,
           button(kCalculate, "common/icons/calculate"),
           gap,
           {kZoomOut, Picture("common/icons/zoom_out"), "Уменьшить"},
           {kZoomIn, Picture("common/icons/zoom_in"), "Увеличить"},
           gap,
           button(kFixedXMode, "dolgar/icons/fixed_x"),
           button(kFixedYMode, "dolgar/icons/fixed_y"),
           button(kFixedXYMode, "dolgar/icons/fixed_xy"),
           button(kNodeMode, "dolgar/icons/node"),
           button(kRodMode, "dolgar/icons/rod"),
           button(kRodParametersMode, "dolgar/icons/rod_parameters"),
           button(kForceMode, "dolgar/icons/force"),
           button(kDeleteMode, "common/icons/delete"),
           gap,
           button(kNew, "common/icons/new"),
           button(kHelpIndex, "common/icons/help")}};
}

}  // namespace kalvo::truss
