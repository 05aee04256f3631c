/*
 * Puts together the editor's menus as plain values that a host arranges into its menu bar, along
 * with the matching accelerators. Nothing is kept between calls. The command numbers come from
 * cmd, except the crosshair's, which the host passes in and must pass alike to SettingsMenu and
 * EditorAccelerators. The button captions are looked up in these menus too, so a text changed here
 * changes on the toolbar and palettes.
 */
#include "resources/common/editor_menus.h"

#include "resources/common/editor_commands.h"

namespace kalvo {

using namespace cmd;

MenuItem ViewMenu() {
  return {"&Вид",
          {{"&Панель инструментов", kToggleToolbar},
           {"&Линейки", kToggleRulers},
           {"&Окно статуса", kToggleStatusBar}}};
}

// The part after \t only shows the shortcut; the key works through EditorAccelerators. Changing
// one, such as "Ctrl+G" for the grid, means changing the other.
MenuItem SettingsMenu(int crosshair_command) {
  return {"&Установки",
          {{"&Единицы...\tCtrl+U", kUnits},
           {"&Масштаб...\tCtrl+C", kScale},
           {"&Палитра...\tCtrl+E", kColorSchemes},
           {"&Сетка...\tCtrl+G", kGrid},
           {"&Шаг курсора...\tCtrl+T", kCursorStep},
           kSeparator,
           {"&Увеличение\tCtrl+Z", kZoom},
           {"&Курсор перекрестие\tCtrl+R", crosshair_command}}};
}

MenuItem EditMenu() {
  return {"&Редактирование",
          {{"&Выбрать", kSelect},
           {"&Редактировать", kEdit},
           {"&Копировать", kCopy},
           {"&Переместить", kMove},
           {"&Симметрия", kSymmetry},
           {"&Удалить", kDelete}}};
}

MenuItem AuxiliaryMenu() {
  // The "through node" and "through nodes" variants have commands of their own, so snapping is
  // settled by the choice of tool. kAuxCross and kAuxPerpendicular read much alike, but only the
  // second is drawn to an existing line.
  const Menu lines{{"&Вертикальная", kAuxVertical},
                   {"&Горизонтальная", kAuxHorizontal},
                   {"В&ертикальная через узел", kAuxVerticalThroughNode},
                   {"Г&оризонтальная через узел", kAuxHorizontalThroughNode},
                   {"&Линия", kAuxLine},
                   {"Линия через 2 &Узла", kAuxLineThroughNodes},
                   {"&Перпендикулярные", kAuxCross},
                   {"Перпе&ндикулярная к линии", kAuxPerpendicular},
                   {"П&араллельная к линии", kAuxParallel},
                   {"Перпендикулярная к &окружности", kAuxCirclePerpendicular},
                   {"&Касательная к окружности", kAuxTangentLine}};
  // A single & marks the letter that picks the item and && shows one ampersand, so this reads
  // "Центр&Радиус" with Ц as its letter.
  const Menu circles{{"&Центр&&Радиус", kAuxCircle},
                     {"3 &Точки", kAuxThreePointCircle},
                     {"&Диаметр", kAuxDiameterCircle},
                     {"Касательная к &линии", kAuxCircleToLine},
                     {"Касательная к &окружности", kAuxCircleToCircle}};
  return {"&Инструменты",
          {{"&Линия", lines}, {"&Окружность", circles}, kSeparator, {"Удалить &всё", kDeleteAllAux}}};
}

// Shapes are submenus, while fillet and chamfer stand directly in the menu, each followed by the
// item that sets its size. The dots mark items that open a dialog.
MenuItem ConstructionMenu() {
  const Menu points{{"&Свободная", kPoint},
                    {"&Координаты...", kPointByCoordinates},
                    {"На &линии", kPointOnLine},
                    {"На &окружности", kPointOnCircle}};
  const Menu segments{{"&Свободные концы", kSegmentFreeEnds}, {"&Выбрать узел", kSegmentNodeSnap}};
  const Menu rectangles{{"&Диагональ", kRectangle},
                        {"1/&2Диагонали", kHalfDiagonalRectangle},
                        {"Выбрать &Узел", kRectangleNodeSnap}};
  // The texts match those of the auxiliary circles, but the commands do not: kCircle here,
  // kAuxCircle there. Mixing them up would still compile and would draw the wrong kind.
  const Menu circles{{"&Центр&&Радиус", kCircle},
                     {"3 &Точки", kThreePointCircle},
                     {"&Диаметр", kDiameterCircle},
                     {"Касательная к &линии", kCircleToLine},
                     {"Касательная к &окружности", kCircleToCircle}};
  const Menu arcs{{"&Центр&&2Конца", kArc}, {"&2Конца&&Центр", kArcByEnds}, {"Выбрать &Узел", kArcNodeSnap}};
  // О already picks Отрезок, so Окружность answers to its second letter, к; in the same way П
  // belongs to Прямоугольник and the chamfer's parameters take а. A new item needs a letter that
  // is still free.
  return {"&Построение",
          {{"&Точка", points},
           {"&Отрезок", segments},
           {"&Прямоугольник", rectangles},
           {"О&кружность", circles},
           {"&Дуга", arcs},
           kSeparator,
           {"&Скругление", kFillet},
           {"&Радиус скругления...", kFilletRadius},
           kSeparator,
           {"&Фаска", kChamfer},
           {"П&араметры фаски...", kChamferSize},
           kSeparator,
           {"Удалить &всё", kDeleteAllMain}}};
}

// Returns bare items without a title, so a host can put them into a menu with others of its own.
// Both contour items begin with "Вн", hence their letters е and у, and б for the last one.
std::vector<MenuItem> ContourItems() {
  return {{"Вн&ешний контур", kOuterContour},
          {"Вн&утренний контур", kInnerContour},
          {"&Показать поверхность", kShowSurface},
          {"У&брать поверхность", kHideSurface}};
}

// C is the scale and Z the zoom window, so the usual keys for copying and undoing are taken. N, L
// and S belong to File items that the host supplies, and whose texts should show the same keys.
std::vector<Accelerator> EditorAccelerators(int crosshair_command) {
  return {{'N', kNew},          {'L', kLoad}, {'S', kSave},       {'U', kUnits}, {'C', kScale},
          {'E', kColorSchemes}, {'G', kGrid}, {'T', kCursorStep}, {'Z', kZoom},  {'R', crosshair_command}};
}

}  // namespace kalvo
