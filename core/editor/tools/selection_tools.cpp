// Selecting entities, and moving, copying and mirroring the selection.
#include "core/editor/tools/construction_steps.h"
#include "core/editor/tools/editing_tools.h"
#include "core/editor/tools/rubber_copies.h"
#include "core/geometry/contour/surface.h"
#include "core/geometry/entity/bounds.h"
#include "core/geometry/entity/links.h"
#include "core/geometry/entity/selection.h"
#include "core/geometry/entity/transform.h"

namespace kalvo {
namespace {

// Selection. It ignores the cursor step; click 0 is the press.

constexpr int kPressed = 1;
// Move stays at kPressed until the release. Copy enters this step at its second press.
constexpr int kDragging = 2;

void SelectToolClick(Editor& editor) {
  // Selection works with the free cursor throughout, whereas moving and copying measure from the
  // input cursor.
  editor.input.click[0] = editor.free_cursor;
  editor.context.step = kPressed;
}

void SelectToolDrag(Editor& editor) {
  // A press becomes a drag once the cursor leaves the point of the press, and it stays one even if
  // the cursor comes back. A press without movement is left to toggle a single entity.
  if (editor.context.step == kPressed && editor.free_cursor != editor.input.click[0])
    editor.context.step = kDragging;
}

void SelectToolRelease(Editor& editor) {
  if (editor.context.step == kPressed) {
    ToggleSelectionAtPoint(editor.view, editor.drawing, editor.free_cursor);
  } else if (editor.context.step == kDragging) {
    SelectInsideBox(editor.drawing, BoxAround(editor.input.click[0], editor.free_cursor));
  }
  editor.context.step = 0;
}

// Also cancels the move tool, where it drops the selection in the same way.
void SelectToolCancel(Editor& editor) { DeselectAll(editor.drawing); }

void SelectToolPreview(Editor& editor, Canvas& canvas) {
  XorPreviewRectangle(BandFor(editor, canvas, kFinite), editor.input.click[0], editor.free_cursor);
}

// Move and copy. The work list is the selection as it was at the first press; click 0 is the latest press.

bool TakeSelection(Editor& editor) {
  editor.input.click[0] = editor.input.cursor;
  editor.context.work_list = CollectSelectedEntities(editor.drawing);
  // An empty selection leaves the step at 0, which makes the drag and release handlers of the move
  // and copy tools do nothing.
  editor.context.step = editor.context.work_list.empty() ? 0 : kPressed;
  return editor.context.step != 0;
}

Point2D DragOffset(const Editor& editor) { return editor.input.cursor - editor.input.click[0]; }

void ShowDragLength(Editor& editor) {
  editor.measure = {Length(DragOffset(editor))};
  editor.readout = kShowLength;
}

void MoveToolClick(Editor& editor) {
  // The work list has to be filled before the contour test below reads it. With nothing selected
  // the test finds nothing and the surface stays.
  TakeSelection(editor);
  const auto on_contour = [&](EntityHandle entity) {
    return IsContourEntity(editor.drawing.surface, entity);
  };
  // The surface rests on the contour entities, so it is dropped with the loads before one of them
  // moves. Moving other entities leaves both in place.
  if (std::ranges::any_of(editor.context.work_list, on_contour)) ClearSurfaceAndLoads(editor);
}

void MoveToolDrag(Editor& editor) {
  if (editor.context.step != 0) ShowDragLength(editor);
}

void MoveToolRelease(Editor& editor) {
  if (editor.context.step == 0) return;
  TranslateAllEntities(editor.drawing, editor.context.work_list, DragOffset(editor));
  // The set has moved away from whatever it was linked to outside, so those links are cut once the
  // shift is done. The entities of the list went together.
  DetachSetFromOutside(editor.drawing, editor.context.work_list);
  EndConstruction(editor);
}

void MoveToolPreview(Editor& editor, Canvas& canvas) {
  DrawRubberCopies(editor, canvas, editor.context.work_list, DragOffset(editor));
}

// The middle of the selected part of the drawing proper, or of the first auxiliary entity.
Point2D CopyBasePoint(const Drawing& drawing, const HandleList& selection) {
  // The selection must not be empty, since its front is used when no finite entity remains.
  // CopyToolClick calls this only after TakeSelection has succeeded.
  HandleList finite = selection;
  std::erase_if(finite, [&](EntityHandle entity) { return !drawing[entity].finite(); });
  return EntitiesBounds(drawing, finite.empty() ? HandleList{selection.front()} : finite).Centre();
}

// The first press hangs the copies at the cursor, by the offset kept in click 1; the second drags them.
Point2D CopyOffset(const Editor& editor) {
  // With the base at (10, 10) and the first press at (30, 10), click 1 holds (20, 0). A second
  // press dragged by (5, 0) makes the offset (25, 0). Between the presses the copies stand still.
  return editor.input.click[1] + (editor.context.step == kDragging ? DragOffset(editor) : Point2D());
}

void CopyToolClick(Editor& editor) {
  // TakeSelection itself sets kPressed, so the two cases must exclude each other. Otherwise the
  // first press would at once count as the second.
  if (editor.context.step == kPressed) {
    editor.input.click[0] = editor.input.cursor;
    editor.context.step = kDragging;
  } else if (editor.context.step == 0 && TakeSelection(editor)) {
    editor.input.click[1] = editor.input.cursor - CopyBasePoint(editor.drawing, editor.context.work_list);
  }
}

void CopyToolDrag(Editor& editor) {
  if (editor.context.step == kDragging) ShowDragLength(editor);
}

void CopyToolRelease(Editor& editor) {
  // The release that follows the first press ends here, which leaves the copies hanging until the
  // second press.
  if (editor.context.step != kDragging) return;
  // The duplicates are made only now and they alone are shifted, so the originals stay where they
  // were. Until then the copies exist just as outlines.
  TranslateAllEntities(editor.drawing, DuplicateEntities(editor.drawing, editor.context.work_list),
                       CopyOffset(editor));
  EndConstruction(editor);
}

void CopyToolCancel(Editor& editor) {
  // Before a copy has begun, cancelling drops the selection. While the copies hang it ends the
  // construction, and during the drag it does nothing.
  if (editor.context.step == 0) DeselectAll(editor.drawing);
  if (editor.context.step == kPressed) EndConstruction(editor);
}

void CopyToolPreview(Editor& editor, Canvas& canvas) {
  DrawRubberCopies(editor, canvas, editor.context.work_list, CopyOffset(editor));
}

// Symmetry, once it holds its axis. With nothing selected the axis stays marked until the next is picked.
void SymmetryToolClick(Editor& editor) {
  // The step is reset before the selection is checked, so that the early return too leaves the
  // tool ready to pick another axis.
  editor.context.step = 0;
  const HandleList selection = CollectSelectedEntities(editor.drawing);
  if (selection.empty()) return;
  // The duplicates are mirrored and the originals keep their place.
  MirrorEntityList(editor.drawing, DuplicateEntities(editor.drawing, selection), HeldLine(editor, 0));
  EndConstruction(editor);
}

}  // namespace

std::vector<Tool> SelectionTools() {
  return {
      {.state = ToolState::kSelect,
       .click = SelectToolClick,
       .drag = SelectToolDrag,
       .release = SelectToolRelease,
       .cancel = SelectToolCancel,
       .preview = SelectToolPreview},
      {.state = ToolState::kMove,
       .click = MoveToolClick,
       .drag = MoveToolDrag,
       .release = MoveToolRelease,
       .cancel = SelectToolCancel,
       .preview = MoveToolPreview},
      {.state = ToolState::kCopy,
       .click = CopyToolClick,
       .drag = CopyToolDrag,
       .release = CopyToolRelease,
       .cancel = CopyToolCancel,
       .preview = CopyToolPreview},
      {.state = ToolState::kSymmetry,
       .click = PickThen(TakeFirstAuxLine, SymmetryToolClick),
       .cancel = EndConstruction},
  };
}

}  // namespace kalvo
