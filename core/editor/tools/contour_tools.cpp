// Marking the outline under the cursor as an outer contour or as a hole; the right button unmarks it.
// Loads and fixings stay when a hole is unmarked or becomes an outer contour: a calculation refuses those
// that no longer lie on the surface.
#include <cmath>

#include "core/editor/editor.h"
#include "core/editor/tools/editing_tools.h"
#include "core/geometry/contour/contour_checks.h"
#include "core/geometry/contour/contour_search.h"
#include "core/geometry/entity/picking.h"
#include "core/geometry/entity/selection.h"
#include "resources/common/editor_strings.h"

namespace kalvo {
namespace {

// Only one within the select tool's reach: a click on empty space marks nothing.
EntityHandle EntityAtCursor(const Editor& editor) {
  const Pick pick = FindNearestEntity(editor.drawing, editor.drawing.MainEntityList(), editor.input.cursor);
  if (!pick || !WithinPickTolerance(editor.view, std::sqrt(pick.distance_squared))) return {};
  return pick.entity;
}

// Takes the first contour through the entity at the cursor out of the list.
bool Unmark(Editor& editor, std::vector<Contour>& contours) {
  const int index = FindContourWithItem(contours, EntityAtCursor(editor));
  if (index < 0) return false;
  contours.erase(contours.begin() + index);
  editor.surface_shown = false;
  return true;
}

using ContourTest = bool (*)(const Drawing&, const Contour&, const Contour&);

// Whether the outline passes the test with itself or with a contour that stays marked beside it.
bool MeetsTheSurface(const Drawing& drawing, const Contour& outline, const Contour* replaced,
                     ContourTest test) {
  if (test(drawing, outline, outline)) return true;
  for (const auto* contours : {&drawing.surface.outer, &drawing.surface.inner}) {
    for (const Contour& contour : *contours) {
      if (&contour != replaced && test(drawing, outline, contour)) return true;
    }
  }
  return false;
}

// Appends the closed outline through the entity at the cursor, unless the list has that entity already or
// the outline would cross or touch a contour. The contour through the entity in the `other` list is to go.
bool Mark(Editor& editor, std::vector<Contour>& contours, const std::vector<Contour>& other) {
  const EntityHandle picked = EntityAtCursor(editor);
  if (!picked) return false;
  const auto outline = BuildContourFrom(editor.drawing, picked);
  if (!outline || FindContourWithItem(contours, picked) >= 0) return false;
  const int replaced = FindContourWithItem(other, picked);
  const Contour* replacing = replaced >= 0 ? &other[replaced] : nullptr;
  for (const auto& [test, message] : {std::pair{&ContoursCross, editor_string::kCrossingContour},
                                      std::pair{&ContoursTouch, editor_string::kTouchingContour}}) {
    if (MeetsTheSurface(editor.drawing, *outline, replacing, test)) {
      editor.host.ShowError(LoadString(kEditorStrings, message));
      return false;
    }
  }
  contours.push_back(*outline);
  editor.surface_shown = false;
  return true;
}

void MarkOuterContour(Editor& editor) {
  Surface& surface = editor.drawing.surface;
  if (Mark(editor, surface.outer, surface.inner)) Unmark(editor, surface.inner);
}

void MarkInnerContour(Editor& editor) {
  Surface& surface = editor.drawing.surface;
  if (!Mark(editor, surface.inner, surface.outer)) return;
  editor.host.ClearLoads();
  Unmark(editor, surface.outer);
}

void UnmarkOuterContour(Editor& editor) {
  if (Unmark(editor, editor.drawing.surface.outer)) editor.host.ClearLoads();
}

void UnmarkInnerContour(Editor& editor) { Unmark(editor, editor.drawing.surface.inner); }

}  // namespace

std::vector<Tool> ContourTools() {
  return {{.state = ToolState::kOuterContour, .click = MarkOuterContour, .cancel = UnmarkOuterContour},
          {.state = ToolState::kInnerContour, .click = MarkInnerContour, .cancel = UnmarkInnerContour}};
}

}  // namespace kalvo
