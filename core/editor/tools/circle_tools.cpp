// Circles on existing points, and circles that touch lines or a circle. The flags of a tool say whether
// it builds for the drawing proper or an auxiliary circle.
#include "core/editor/tools/construction_steps.h"
#include "core/editor/tools/construction_tools.h"
#include "core/geometry/entity/builders.h"

namespace kalvo {
namespace {

// The first click holds a point entity as pick 0 and puts its position in click 0, the centre. The
// second click builds with the cursor on the rim and hands over the held entity with it. The same
// flags are captured by the build and by the preview, so the band is drawn in the style of the
// circle that will be made.
Tool CircleTool(ToolState state, EntityFlags flags) {
  const auto build = [flags](Editor& editor) {
    BuildCircleCentreRadius(editor.drawing, flags, editor.input.click[0], editor.input.cursor,
                            HeldEntity(editor, 0));
    EndConstruction(editor);
  };
  const auto preview = [flags](Editor& editor, Canvas& canvas) {
    editor.measure =
        XorCircleCentreRadius(BandFor(editor, canvas, flags), editor.input.click[0], editor.input.cursor);
  };
  return {.state = state,
          .click = PickThen(TakeFirstPointEntity, build),
          .move = ShowReadout(kShowRadius),
          .cancel = EndConstruction,
          .preview = preview};
}

// Click 0 and the cursor are the two ends of a diameter. With (0,0) held and the cursor at (6,8),
// the circle has its centre at (3,4) and radius 5. Only the first end comes from a picked entity;
// the second is a bare position.
Tool DiameterCircleTool(ToolState state, EntityFlags flags) {
  const auto build = [flags](Editor& editor) {
    BuildCircleByDiameter(editor.drawing, flags, {editor.input.click[0], editor.input.cursor},
                          HeldEntity(editor, 0));
    EndConstruction(editor);
  };
  const auto preview = [flags](Editor& editor, Canvas& canvas) {
    editor.measure =
        XorCircleByDiameter(BandFor(editor, canvas, flags), {editor.input.click[0], editor.input.cursor});
  };
  return {.state = state,
          .click = PickThen(TakeFirstPointEntity, build),
          .move = ShowReadout(kShowRadius),
          .cancel = EndConstruction,
          .preview = preview};
}

// The follow-up in which the second end of the diameter is an existing point too.
Tool DiameterCircleSecondPointTool(ToolState state, EntityFlags flags) {
  // Keeps the move handler and the preview of the base tool and replaces just the click and the
  // cancel. The band therefore still runs to the cursor, while the circle is built on click 1, the
  // position of the point that was picked.
  Tool tool = DiameterCircleTool(state, flags);
  tool.click = PickThen(TakeFirstPointEntity, [flags](Editor& editor) {
    // The first point is excluded, so it cannot serve as both ends. A miss leaves the step at 1
    // and pick 0 held, and the next click tries again.
    if (!TakePointEntity(editor, 1, HeldEntity(editor, 0))) return;
    BuildCircleOnTwoPoints(editor.drawing, flags, {editor.input.click[0], editor.input.click[1]},
                           HeldEntity(editor, 0), HeldEntity(editor, 1));
    CancelToolByState(editor);
  });
  tool.cancel = CancelToolByState;
  return tool;
}

// How the third click gets its position. With kOnPoint a nearby point entity is preferred, and the
// cursor still serves when none is found.
enum class ThirdPoint { kAtCursor, kOnPoint };

// Runs from step 1 on, since PickThen deals with step 0 itself. Step 1 takes the second point, and
// the click after that builds the circle.
void ThreePointCircleToolClick(Editor& editor, EntityFlags flags, ThirdPoint third) {
  auto& click = editor.input.click;
  if (editor.context.step == 1) {
    // TakePointEntity must come first because it fills click 1. Comparing positions rather than
    // handles rejects the first point itself as well as another entity on the same spot: with
    // click 0 at (10,10), a second point at (10,10) is refused.
    if (TakePointEntity(editor, 1) && click[1] != click[0]) {
      editor.context.step = 2;
    } else {
      // Empties slot 1 again, as a refused point has already been stored there. The step stays at
      // 1, so the second point is asked for once more.
      ReleasePick(editor, 1);
    }
    return;
  }
  // Set before the pick is tried: a successful TakePointEntity overwrites click 2 with the
  // position of the point, and a miss leaves the cursor's position. That is why its result can be
  // ignored.
  click[2] = editor.input.cursor;
  if (third == ThirdPoint::kOnPoint) TakePointEntity(editor, 2);
  BuildCircleThrough3Points(editor.drawing, flags, {click[0], click[1], click[2]},
                            {HeldEntity(editor, 0), HeldEntity(editor, 1), HeldEntity(editor, 2)});
  EndConstruction(editor);
}

// The preview and the readout both start at step 2, when two points are known. Showing the radius
// earlier would show a measure that this preview has not yet computed.
Tool ThreePointCircleTool(ToolState state, EntityFlags flags, ThirdPoint third) {
  const auto preview = [flags](Editor& editor, Canvas& canvas) {
    // At step 1 click 1 has not been taken for this circle, so there is nothing to draw through.
    if (editor.context.step < 2) return;
    // Structured bindings go by position, not by name: the input must keep exactly these two
    // members, in this order.
    const auto& [click, cursor] = editor.input;
    editor.measure = XorCircleThrough3Points(BandFor(editor, canvas, flags), click[0], click[1], cursor);
  };
  return {.state = state,
          .click = PickThen(TakeFirstPointEntity,
                            [=](Editor& editor) { ThreePointCircleToolClick(editor, flags, third); }),
          .move = ShowReadout(kShowRadius, 2),
          .cancel = EndConstruction,
          .preview = preview};
}

// The tangent tools keep their picks: every further click adds another circle.
Tool TangentCircleToLineTool(ToolState state, EntityFlags flags) {
  // The circle is chosen by the cursor at the moment of the click; the held line is the only thing
  // that carries over from one circle to the next.
  const auto build = [flags](Editor& editor) {
    BuildCircleTangentToLine(editor.drawing, flags, editor.input.cursor, HeldEntity(editor, 0));
  };
  const auto preview = [flags](Editor& editor, Canvas& canvas) {
    const RubberBand band = BandFor(editor, canvas, flags);
    const Point2D cursor = editor.input.cursor;
    // The click handler of this tool never goes beyond step 1. The second branch serves the
    // two-line tool, which reuses this preview and holds a second line from step 2 on. Both
    // branches read pick 0 as a line, so it must be held by then.
    editor.measure = editor.context.step == 1 ? XorCircleTangentToLine(band, HeldLine(editor, 0), cursor)
                                              : XorPreviewCircleTangentToLines(band, HeldLine(editor, 0),
                                                                               HeldLine(editor, 1), cursor);
  };
  return {.state = state,
          .click = PickThen(TakeFirstAuxLine, build),
          .move = ShowReadout(kShowRadius),
          .cancel = EndConstruction,
          .preview = preview};
}

// The follow-up that takes a second line, as its step 2.
Tool TangentCircleToTwoLinesTool(ToolState state, EntityFlags flags) {
  // Takes over the preview and the readout of the one-line tool. While only one line is held, at
  // step 1, the band shows a circle that touches that line alone.
  Tool tool = TangentCircleToLineTool(state, flags);
  // The first circle takes three clicks: one for each line and one to place it. The click that
  // takes the second line only moves the step to 2 and builds nothing.
  tool.click = PickThen(TakeFirstAuxLine, [flags](Editor& editor) {
    if (editor.context.step == 2) {
      BuildCircleTangentToTwoLines(editor.drawing, flags, editor.input.cursor, HeldEntity(editor, 0),
                                   HeldEntity(editor, 1));
    } else if (TakeAuxLine(editor, 1, HeldEntity(editor, 0))) {
      editor.context.step = 2;
    } else {
      // A click that finds no second line does not wait for another try, as the two-point diameter
      // tool does, but gives up the step through ReturnToOrigin.
      ReturnToOrigin(editor);
    }
  });
  tool.cancel = CancelToolByState;
  return tool;
}

// Works like the tool for one line, with a circle as pick 0. The readout adds the angle to the
// radius.
Tool TangentCircleToCircleTool(ToolState state, EntityFlags flags) {
  const auto build = [flags](Editor& editor) {
    BuildCircleTangentToCircle(editor.drawing, flags, editor.input.cursor, HeldEntity(editor, 0));
  };
  const auto preview = [flags](Editor& editor, Canvas& canvas) {
    editor.measure =
        XorPreviewCircleToCircle(BandFor(editor, canvas, flags), HeldCircle(editor, 0), editor.input.cursor);
  };
  return {.state = state,
          .click = PickThen(TakeFirstCircle, build),
          .move = ShowReadout(kShowRadius | kShowAngle),
          .cancel = EndConstruction,
          .preview = preview};
}

}  // namespace

// Each kind of circle is listed twice, first its plain state with kFinite and then its kAux state
// with kAuxiliary. Keep the pairs matched: the flags decide both what is built and whether the
// band is solid or dashed, and the state alone does not correct them.
std::vector<Tool> CircleTools() {
  using enum ToolState;
  return {
      CircleTool(kCircle, kFinite),
      CircleTool(kAuxCircle, kAuxiliary),
      DiameterCircleTool(kDiameterCircle, kFinite),
      DiameterCircleTool(kAuxDiameterCircle, kAuxiliary),
      DiameterCircleSecondPointTool(kDiameterCircleOnPoints, kFinite),
      DiameterCircleSecondPointTool(kAuxDiameterCircleOnPoints, kAuxiliary),
      ThreePointCircleTool(kThreePointCircle, kFinite, ThirdPoint::kAtCursor),
      ThreePointCircleTool(kAuxThreePointCircle, kAuxiliary, ThirdPoint::kAtCursor),
      ThreePointCircleTool(kThreePointCircleOnPoints, kFinite, ThirdPoint::kOnPoint),
      ThreePointCircleTool(kAuxThreePointCircleOnPoints, kAuxiliary, ThirdPoint::kOnPoint),
      TangentCircleToLineTool(kCircleToLine, kFinite),
      TangentCircleToLineTool(kAuxCircleToLine, kAuxiliary),
      TangentCircleToTwoLinesTool(kCircleToTwoLines, kFinite),
      TangentCircleToTwoLinesTool(kAuxCircleToTwoLines, kAuxiliary),
      TangentCircleToCircleTool(kCircleToCircle, kFinite),
      TangentCircleToCircleTool(kAuxCircleToCircle, kAuxiliary),
  };
}

}  // namespace kalvo
