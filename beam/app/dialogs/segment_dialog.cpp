// The segment dialog and its preview of the section.
#include "beam/app/dialogs/segment_dialog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "beam/app/dialogs/messages.h"
#include "beam/materials/material_dialogs.h"
#include "core/editor/view/view_changes.h"
#include "core/geometry/contour/contour.h"
#include "core/geometry/contour/surface_painter.h"
#include "core/geometry/view/painters.h"
#include "platform/system/text.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "resources/marvek/dialogs.h"
#include "resources/marvek/strings.h"

namespace kalvo::beam {
namespace {

using namespace control;

// Lets the user set a segment's length and section, and leaves the beam alone until the dialog has
// closed. The dialog works on a copy: the section editor changes the section of that copy, the
// preview paints it, and OK checks the length against the beam. EditSegment then acts on the
// answer: it deletes the segment, or moves the section over, works out the size and sets the
// length.
constexpr double kPreviewMargin = 2;  // mm of screen

void PaintPreview(Canvas& canvas, const Drawing& drawing) {
  const std::optional<Box2D> box = ContoursBoundingBox(drawing);
  if (!box || box->Width() == 0 || box->Height() == 0) return;
  ViewTransform view;
  FitViewToClient(view, canvas.DeviceSize(), ScreenSize());
  // Drawing units per millimetre; the larger ratio lets both sides fit. A box of 100 by 30 in a
  // preview of 54 by 24 mm gives 100/50 = 2 and 30/20 = 1.5, so 2 is taken and the box covers 50
  // by 15 mm.
  const double zoom = std::max(box->Width() / (view.client_width_mm - 2 * kPreviewMargin),
                               box->Height() / (view.client_height_mm - 2 * kPreviewMargin));
  SetViewState(view, 0, zoom, zoom, {});
  CentreViewOn(view, box->Centre());
  canvas.SetMapping(Mapping::YUp({view.viewport.width, view.viewport.height}, canvas.DeviceSize()));
  // Filled first, so that the outlines drawn next lie on top.
  canvas.Fill(SurfaceRegion(canvas, view, drawing), kWhite);
  const EditorColors outline{.object = kBlack};
  for (const auto* contours : {&drawing.surface.outer, &drawing.surface.inner}) {
    for (const Contour& contour : *contours) DrawEntityList(canvas, view, outline, drawing, contour);
  }
}

// `segment` is a copy of `original`, which stands on the beam when it exists.
void SET_SEGMENT_DLG_PROC(Dialog& dialog, const Beam& beam, const BeamSegment& original, BeamSegment& segment,
                          bool existing, SectionWorkspace& workspace) {
  SetDlgItemDouble(dialog, kLength, segment.length);
  SetDlgItemDouble(dialog, kScaleH, segment.scale_h);
  SetDlgItemDouble(dialog, kScaleV, segment.scale_v);
  // For a new segment the section has to be set first: only then does the handler below open OK
  // and the parameters. Delete stays closed.
  for (int id : {kOk, kDelete, kSectionParameters}) dialog.Enable(id, existing);
  dialog.Area(kPreview).on_paint = [&](Canvas& canvas) { PaintPreview(canvas, segment.section.drawing); };
  ConnectHelp(dialog, HelpOn(help::kSegment));
  dialog.OnCommand(kSetSection, [&, existing] {
    if (!RunSectionEditor(dialog, workspace, segment.section, existing)) return;
    for (int id : {kOk, kSectionParameters}) dialog.Enable(id, true);
    dialog.Area(kPreview).Invalidate();
    dialog.Focus(kLength);
  });
  dialog.OnCommand(kSectionParameters, [&] { ShowSectionParameters(dialog, segment.section); });
  dialog.OnCommand(kDelete, [&] { dialog.End(kDelete); });
  dialog.OnCommand(kOk, [&, existing] {
    const std::optional<double> typed = ReadNumber(dialog, kLength);
    if (!typed) return;
    const double length = *typed;
    // An existing segment is checked as the one on the beam, not as its copy.
    const BeamSegment& checked = existing ? original : segment;
    switch (CheckSegmentLength(beam, checked, existing, length)) {
      case SegmentLengthFault::kNone:
        segment.length = length;
        dialog.End(kOk);
        return;
      case SegmentLengthFault::kNotPositive:
        RefuseEntry(dialog, kLength, MarvekString(text::kLengthNotPositive));
        return;
      case SegmentLengthFault::kTooShort: {
        const std::string format = MarvekString(text::kSegmentTooShort);
        RefuseEntry(dialog, kLength,
                    Format(format.c_str(), LeastSegmentLengthWith(beam, checked, existing, length)));
        return;
      }
      case SegmentLengthFault::kTooLong:
        RefuseEntry(dialog, kLength, MarvekString(text::kBeamTooLong));
        return;
    }
  });
}

}  // namespace

bool EditSegment(Owner owner, Beam& beam, BeamSegment& segment, bool existing, SectionWorkspace& workspace) {
  BeamSegment edited = segment;
  const int answer = RunDialog(owner, SegmentDialog(), [&](Dialog& dialog) {
    SET_SEGMENT_DLG_PROC(dialog, beam, segment, edited, existing, workspace);
  });
  // `segment` may be gone after this, so the way out after a deletion looks only at the answer.
  if (answer == kDelete) DeleteSegment(beam, segment);
  if (answer != kOk) return answer == kDelete;

  segment.section = std::move(edited.section);
  // The side of a square of equal area: 400 gives 20. The absolute value keeps a negative area
  // from giving NaN.
  segment.size = std::sqrt(std::abs(segment.section.properties.area));
  if (existing) {
    SetSegmentLength(beam, segment, edited.length);
  } else {
    segment.length = edited.length;
  }
  return true;
}

}  // namespace kalvo::beam
