// Marking the outline under the cursor as an outer contour or as a hole; the right button unmarks it.
#include "core/editor/editor.h"
#include "core/editor/tools/editing_tools.h"
#include "core/geometry/contour/contour_search.h"
#include "core/geometry/entity/picking.h"

namespace kalvo {
namespace {

EntityHandle EntityAtCursor(const Editor& editor) {
  return FindNearestEntity(editor.drawing, editor.drawing.MainEntityList(), editor.input.cursor).entity;
}

// Takes the first contour through the entity at the cursor out of the list.
std::optional<Contour> Unmark(Editor& editor, std::vector<Contour>& contours) {
  const int index = FindContourWithItem(contours, EntityAtCursor(editor));
  if (index < 0) return std::nullopt;
  Contour contour = std::move(contours[index]);
  contours.erase(contours.begin() + index);
  editor.surface_shown = false;
  return contour;
}

// Appends the closed outline through the entity at the cursor, unless the list has that entity already.
bool Mark(Editor& editor, std::vector<Contour>& contours) {
  const EntityHandle picked = EntityAtCursor(editor);
  const auto outline = BuildContourFrom(editor.drawing, picked);
  if (!outline || FindContourWithItem(contours, picked) >= 0) return false;
  contours.push_back(*outline);
  editor.surface_shown = false;
  return true;
}

// A hole that becomes an outer contour keeps its loads, provided that it is still the same outline.
void MarkOuterContour(Editor& editor) {
  Surface& surface = editor.drawing.surface;
  if (!Mark(editor, surface.outer)) return;
  const auto hole = Unmark(editor, surface.inner);
  if (hole && !std::ranges::is_permutation(*hole, surface.outer.back())) editor.host.ClearLoadsOn(*hole);
}

void MarkInnerContour(Editor& editor) {
  if (!Mark(editor, editor.drawing.surface.inner)) return;
  editor.host.ClearLoads();
  Unmark(editor, editor.drawing.surface.outer);
}

void UnmarkOuterContour(Editor& editor) {
  if (Unmark(editor, editor.drawing.surface.outer)) editor.host.ClearLoads();
}

void UnmarkInnerContour(Editor& editor) {
  if (const auto hole = Unmark(editor, editor.drawing.surface.inner)) editor.host.ClearLoadsOn(*hole);
}

}  // namespace

std::vector<Tool> ContourTools() {
  return {{.state = ToolState::kOuterContour, .click = MarkOuterContour, .cancel = UnmarkOuterContour},
          {.state = ToolState::kInnerContour, .click = MarkInnerContour, .cancel = UnmarkInnerContour}};
}

}  // namespace kalvo
