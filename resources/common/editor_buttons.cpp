/*
 * Builds the editor's buttons and palettes from command numbers and picture names, taking the
 * tools' captions from the menus so that both read alike. MenuButton does the lookup and Tool adds
 * the folder of the tool pictures. The palettes form two levels: the toolbar opens four, and the
 * construction palette among them opens five more, one for each kind of shape. A palette and its
 * opener come from the same Palette, which keeps their command and title equal. The lists are
 * built afresh at each call; only the menu used for captions is kept.
 */
#include "resources/common/editor_buttons.h"

#include "resources/common/editor_commands.h"
#include "resources/common/editor_menus.h"

namespace kalvo {
namespace {

using namespace cmd;

// A button with the text of its menu item.
ToolButton MenuButton(int command, const std::string& picture) {
  // Built at the first call and kept, as every button looks its text up here. The 0 fills the
  // place of the crosshair command, which only the host knows; CrosshairButton makes that button
  // instead. ContourItems has no title of its own, so it is wrapped in an item with an empty one.
  // A command given to MenuButton must occur in one of these five menus; those of ViewMenu do not.
  static const Menu menu{
      SettingsMenu(0), EditMenu(), AuxiliaryMenu(), ConstructionMenu(), {"", ContourItems()}};
  return {command, Picture("common/" + picture), MenuText(menu, command)};
}

// Tool(kFillet, "fillet") ends up with "common/tools/fillet". Pictures from another folder go
// through MenuButton directly, as "icons/delete" does.
ToolButton Tool(int command, const std::string& picture) { return MenuButton(command, "tools/" + picture); }

// A palette, and the picture of the button that opens it.
struct Palette {
  // Names the opener's picture only, without folder; the buttons inside the palette carry their
  // own.
  std::string picture;
  PaletteTemplate content;

  // The button sends the very number that the palette is known by, and shows its title, so neither
  // can drift from the other.
  ToolButton Opener() const { return {content.command, Picture("common/tools/" + picture), content.title}; }
};

// Each palette here is a single row: the outer braces are the list of rows, the inner ones the
// row. A shape added here gets its opener in the construction palette and its place in
// EditorPalettes without further changes.
std::vector<Palette> ShapePalettes() {
  return {
      {"point_tools",
       {kPointPalette,
        "Точка",
        {{Tool(kPoint, "point_free"), Tool(kPointByCoordinates, "point_coordinates"),
          Tool(kPointOnLine, "point_on_line"), Tool(kPointOnCircle, "point_on_circle")}}}},
      {"segment_tools",
       {kSegmentPalette,
        "Отрезок",
        {{Tool(kSegmentFreeEnds, "segment_free"), Tool(kSegmentNodeSnap, "segment_nodes")}}}},
      {"rectangle_tools",
       {kRectanglePalette,
        "Прямоугольник",
        {{Tool(kRectangle, "rectangle_diagonal"), Tool(kHalfDiagonalRectangle, "rectangle_half_diagonal"),
          Tool(kRectangleNodeSnap, "rectangle_nodes")}}}},
      {"circle_tools",
       {kCirclePalette,
        "Окружность",
        {{Tool(kCircle, "circle_radius"), Tool(kThreePointCircle, "circle_points"),
          Tool(kDiameterCircle, "circle_diameter"), Tool(kCircleToLine, "circle_to_line"),
          Tool(kCircleToCircle, "circle_to_circle")}}}},
      {"arc_tools",
       {kArcPalette,
        "Дуга",
        {{Tool(kArc, "arc_centre_ends"), Tool(kArcByEnds, "arc_ends_centre"),
          Tool(kArcNodeSnap, "arc_nodes")}}}},
  };
}

ToolRows EditRows() {
  return {{Tool(kSelect, "select"), Tool(kEdit, "edit"), Tool(kCopy, "copy"), Tool(kMove, "move"),
           Tool(kSymmetry, "symmetry"), MenuButton(kDelete, "icons/delete")}};
}

ToolRows AuxiliaryRows() {
  return {{Tool(kAuxVertical, "aux_vertical"), Tool(kAuxHorizontal, "aux_horizontal"),
           Tool(kAuxVerticalThroughNode, "aux_vertical_node"),
           Tool(kAuxHorizontalThroughNode, "aux_horizontal_node"), Tool(kAuxLine, "aux_line"),
           Tool(kAuxLineThroughNodes, "aux_line_nodes")},
          {Tool(kAuxCross, "aux_cross"), Tool(kAuxPerpendicular, "aux_perpendicular"),
           Tool(kAuxParallel, "aux_parallel"), Tool(kAuxCirclePerpendicular, "aux_circle_perpendicular"),
           Tool(kAuxTangentLine, "aux_tangent_line")},
          {Tool(kAuxCircle, "aux_circle_radius"), Tool(kAuxThreePointCircle, "aux_circle_points"),
           Tool(kAuxDiameterCircle, "aux_circle_diameter"), Tool(kAuxCircleToLine, "aux_circle_to_line"),
           Tool(kAuxCircleToCircle, "aux_circle_to_circle"), Tool(kDeleteAllAux, "aux_delete_all")}};
}

// The first row holds no drawing tools but the openers of the shape palettes, in the order in
// which ShapePalettes lists them. The second row acts on corners, or deletes.
ToolRows ConstructionRows() {
  std::vector<ToolButton> shapes;
  for (const Palette& palette : ShapePalettes()) shapes.push_back(palette.Opener());
  return {shapes,
          {Tool(kFillet, "fillet"), Tool(kFilletRadius, "fillet_radius"), Tool(kChamfer, "chamfer"),
           Tool(kChamferSize, "chamfer_size"), Tool(kDeleteAllMain, "delete_all")}};
}

ToolRows ContourRows() {
  return {{Tool(kOuterContour, "outer_contour"), Tool(kInnerContour, "inner_contour"),
           Tool(kShowSurface, "show_surface"), Tool(kHideSurface, "hide_surface")}};
}

// These are the palettes opened from the toolbar itself; their order here is the order of the
// buttons.
std::vector<Palette> ToolbarPalettes() {
  return {{"edit_tools", {kEditPalette, "Редактирование", EditRows()}},
          {"auxiliary_tools", {kAuxPalette, "Инструменты", AuxiliaryRows()}},
          {"drawing_tools", {kDrawPalette, "Построение", ConstructionRows()}},
          {"contour_tools", {kContourPalette, "Контур", ContourRows()}}};
}

}  // namespace

// Has to take in both levels, 4 from the toolbar and 5 for shapes, since an opener carries only a
// command and the palette must be found by it.
std::vector<PaletteTemplate> EditorPalettes() {
  std::vector<PaletteTemplate> palettes;
  for (const Palette& palette : ToolbarPalettes()) palettes.push_back(palette.content);
  for (const Palette& palette : ShapePalettes()) palettes.push_back(palette.content);
  return palettes;
}

std::vector<ToolButton> EditorButtons() {
  // Six settings, a gap made by the empty button, then the four openers: 11 entries in all. The
  // crosshair is left to CrosshairButton because its command differs between hosts.
  std::vector<ToolButton> buttons{MenuButton(kColorSchemes, "icons/palette"),
                                  MenuButton(kUnits, "icons/units"),
                                  MenuButton(kGrid, "icons/grid"),
                                  MenuButton(kCursorStep, "icons/cursor_step"),
                                  MenuButton(kScale, "icons/scale"),
                                  MenuButton(kZoom, "icons/zoom_window"),
                                  {}};
  for (const Palette& palette : ToolbarPalettes()) buttons.push_back(palette.Opener());
  return buttons;
}

// Makes a one-item menu with the host's real command in it, so that the lookup can find the
// crosshair's text. The menu kept in MenuButton has 0 there and would not match.
ToolButton CrosshairButton(int crosshair_command) {
  return {crosshair_command, Picture("common/icons/crosshair"),
          MenuText({SettingsMenu(crosshair_command)}, crosshair_command)};
}

}  // namespace kalvo
