// The beam editor's painting, status line and tools.
#include "beam/app/windows/beam_editor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "beam/app/dialogs/part_dialogs.h"
#include "beam/app/dialogs/segment_dialog.h"
#include "beam/model/beam_painter.h"
#include "core/editor/view/grid.h"
#include "core/geometry/view/previews.h"
#include "platform/system/text.h"
#include "resources/marvek/dialogs.h"
#include "resources/marvek/strings.h"

namespace kalvo::beam {
namespace {

// Turns mouse events on the beam view into changes of the beam. The mode decides what a click
// does: point items and supports open their dialog at once, while segments and loads take two
// clicks, with band_ holding the first in between. The band is drawn by XOR, so it is erased by
// drawing it again with unchanged coordinates; SetRubberBand does so, and code that resets band_
// directly depends on the repaint that follows. That repaint comes after each mouse click,
// whatever the handler did.
enum StatusPart { kCursorPart, kLengthPart, kModePart };

constexpr Point kCursorHotSpot{10, 10};

}  // namespace

BeamEdWnd::BeamEdWnd(Window& parent, StatusBar& status, Beam& beam, BeamEditorSettings& settings,
                     SectionWorkspace& sections)
    : status_(status), beam_(beam), settings_(settings), sections_(sections), area_(parent, settings.view) {
  area_.window().SetTitle("Балка");
  area_.on_paint = [this](Canvas& canvas) { Paint(canvas); };
  area_.on_mouse_move = [this](const WorldMouseEvent& event) { MouseMove(event.cursor); };
  area_.on_mouse_up = [this](const WorldMouseEvent& event) {
    if (event.button == MouseButton::kLeft) LeftClick(event.cursor);
    if (event.button == MouseButton::kRight) RightClick(event);
    Refresh();
  };
}

void BeamEdWnd::SetMode(EditMode mode) {
  mode_ = mode;
  area_.SetZoomTool(mode == EditMode::kZoom);
  const std::string cursor(TraitsOf(mode).cursor);
  if (cursor.empty()) {
    area_.window().SetCursor(StockCursor::kArrow);
  } else {
    area_.window().SetCursor(Picture(cursor), kCursorHotSpot);
  }
  // The names are numbered in the order of EditMode: kZoom, whose value is 2, takes the string
  // kModeNames + 2.
  status_.SetText(kModePart,
                  mode == EditMode::kNone ? "" : MarvekString(text::kModeNames + static_cast<int>(mode)));
  // A band begun with the previous tool must not be finished by the new one, which would read its
  // first point differently.
  Reset();
}

void BeamEdWnd::Reset() {
  band_.reset();
  Refresh();
}

void BeamEdWnd::Refresh() {
  if (!band_) status_.SetText(kLengthPart, "");
  // The colours are copied from the palette on each refresh, so a changed palette needs no other
  // notice.
  area_.background = settings_.palette.background;
  area_.zoom_band = settings_.palette.rubber;
  area_.Refresh();
}

// The band is drawn last, over the finished picture. A repaint without it would make the next
// SetRubberBand draw the old band instead of erasing it.
void BeamEdWnd::Paint(Canvas& canvas) const {
  DrawEditorGrid(canvas, settings_.view, settings_.grid, settings_.palette.grid);
  DrawBeam(canvas, settings_.view, beam_, settings_.palette);
  XorRubberBand(canvas);
}

void BeamEdWnd::MouseMove(Point2D cursor) {
  const double unit = settings_.view.mm_per_unit;
  // With a tool chosen, X counts from the beam's left end in the user's unit: a cursor at 350 mm,
  // a left end at 100 mm and 10 mm per unit show 25.
  status_.SetText(kCursorPart, mode_ == EditMode::kNone ? CoordinatesText(settings_.view, cursor)
                                                        : Format("X = %g", (cursor.x - beam_.x_left) / unit));
  if (!band_) return;
  status_.SetText(kLengthPart, Format("L = %g", std::abs(cursor.x - band_->p1.x) / unit));
  // Just the abscissa is held to the beam. The free ordinate gives the preview rectangle its
  // height.
  if (mode_ == EditMode::kDistributedLoad) cursor.x = OnAxis(cursor).x;
  SetRubberBand(Line2D{band_->p1, cursor});
}

void BeamEdWnd::LeftClick(Point2D cursor) {
  // Comes before the test for a defined beam, since this is the tool that draws the first segment.
  if (mode_ == EditMode::kSegment) return BeamSegmentToolClick(cursor);
  if (!BeamIsDefined(beam_)) return;
  const double position = cursor.x - beam_.x_left;
  if (const auto kind = TraitsOf(mode_).item) CreatePointItem(position, *kind);
  if (mode_ == EditMode::kSupport) CreateSupport(position);
  if (mode_ == EditMode::kDistributedLoad) BeamLoadToolClick(cursor);
  if (mode_ == EditMode::kSectionStress && IsOnBeam(beam_, position)) on_stress_click(OnAxis(cursor).x);
}

void BeamEdWnd::RightClick(const WorldMouseEvent& event) {
  // While something is half drawn, the right button cancels it and edits nothing.
  if (band_) return SetRubberBand({});
  const double position = event.cursor.x - beam_.x_left;
  if (const auto kind = TraitsOf(mode_).item) EditPointItemAt(position, *kind);
  if (mode_ == EditMode::kSegment) BeamSegmentToolRightClick(event.cursor.x);
  if (mode_ == EditMode::kSupport) EditSupportAt(position);
  if (mode_ == EditMode::kDistributedLoad) {
    EditLoadAt(position, event.shift ? LoadPlane::kHorizontal : LoadPlane::kVertical);
  }
}

// A segment's outline is symmetric about the axis.
void BeamEdWnd::XorRubberBand(Canvas& canvas) const {
  if (!band_) return;
  Point2D corner = band_->p1;
  // Mirrors the second point in the axis: with the axis at 50 and the cursor at 80, the corner
  // goes to 20 and the rectangle spans 20 to 80.
  if (mode_ == EditMode::kSegment) corner.y = 2 * corner.y - band_->p2.y;
  XorPreviewRectangle({canvas, settings_.view, settings_.palette.rubber}, corner, band_->p2);
}

// The first XOR removes the old band and must run before band_ changes; the second draws the new
// one. Either does nothing without a band.
void BeamEdWnd::SetRubberBand(std::optional<Line2D> band) {
  Canvas canvas = area_.GetCanvas();
  XorRubberBand(canvas);
  band_ = band;
  XorRubberBand(canvas);
}

// The nearest point of the beam's axis.
Point2D BeamEdWnd::OnAxis(Point2D cursor) const {
  // std::clamp requires that x_left is not greater than x_right.
  return {std::clamp(cursor.x, beam_.x_left, beam_.x_right), beam_.axis_y};
}

// After a cancelled dialog the first click still stands.
void BeamEdWnd::BeamSegmentToolClick(Point2D cursor) {
  if (!band_) return SetRubberBand(Line2D{BeamIsDefined(beam_) ? OnAxis(cursor) : cursor, cursor});
  const Point2D start = band_->p1;
  // The clicks may come in either order. From (100, 50) to (40, 80) the segment starts at 40 and
  // has length 60 and size 60, twice the 30 between axis and cursor.
  BeamSegment segment{.x_start = std::min(start.x, cursor.x),
                      .length = std::abs(cursor.x - start.x),
                      .size = 2 * std::abs(cursor.y - start.y)};
  if (!EditSegment(area_.window(), beam_, segment, false, sections_)) return;
  // The first segment fixes the axis where its first click fell. Later ones start on the axis
  // already, so this changes nothing for them.
  beam_.axis_y = start.y;
  InsertSegment(beam_, std::move(segment));
  band_.reset();
  on_segments_changed();
}

void BeamEdWnd::BeamSegmentToolRightClick(double x) {
  BeamSegment* segment = FindSegmentAt(beam_, x);
  // The dialog works on the segment itself here, not on a copy.
  if (segment && EditSegment(area_.window(), beam_, *segment, true, sections_)) on_segments_changed();
}

void BeamEdWnd::BeamLoadToolClick(Point2D cursor) {
  const Point2D end = OnAxis(cursor);
  if (!band_) return SetRubberBand(Line2D{end, {end.x, cursor.y}});
  DistributedLoad load = WithOrderedEnds({band_->p1.x - beam_.x_left, end.x - beam_.x_left});
  // The band goes before the dialog opens, so a cancelled load has to be drawn afresh, unlike a
  // cancelled segment.
  SetRubberBand({});
  // Two clicks at one abscissa, or both beyond the same end of the beam, give a load of no length,
  // which is dropped without a dialog.
  if (load.x_from < load.x_to && EditBeamLoad(area_.window(), beam_, load) == kOk)
    AddDistributedLoad(beam_, load);
}

void BeamEdWnd::EditLoadAt(double position, LoadPlane plane) {
  DistributedLoad* load = FindNearestLoad(beam_, position, plane);
  if (!load) return;
  // The dialog gets a copy, so the load keeps its values on any answer but kOk.
  DistributedLoad edited = *load;
  const int answer = EditBeamLoad(area_.window(), beam_, edited);
  if (answer == kOk) *load = edited;
  if (answer == control::kDelete) RemoveDistributedLoad(beam_, *load);
}

void BeamEdWnd::CreatePointItem(double position, ItemKind kind) {
  BeamItem item{.kind = kind, .position = position};
  if (EditPointItem(area_.window(), beam_, item) == kOk) AddBeamItem(beam_, item);
}

void BeamEdWnd::EditPointItemAt(double position, ItemKind kind) {
  const BeamItem* item = FindNearestItem(beam_, position, kind);
  if (!item) return;
  BeamItem edited = *item;
  const int answer = EditPointItem(area_.window(), beam_, edited);
  // The old item tells MoveBeamItem which one to replace; the edited copy carries the new values.
  if (answer == kOk) MoveBeamItem(beam_, *item, edited);
  if (answer == control::kDelete) RemoveBeamItem(beam_, *item);
}

void BeamEdWnd::CreateSupport(double position) {
  BeamSupport support{.position = position};
  if (EditSupport(area_.window(), beam_, support) == kOk) AddBeamSupport(beam_, support);
}

// Works as EditPointItemAt does: without a support to be found no dialog opens, and cancelling
// discards the copy.
void BeamEdWnd::EditSupportAt(double position) {
  const BeamSupport* support = FindNearestSupport(beam_, position);
  if (!support) return;
  BeamSupport edited = *support;
  const int answer = EditSupport(area_.window(), beam_, edited);
  if (answer == kOk) MoveBeamSupport(beam_, *support, edited);
  if (answer == control::kDelete) RemoveBeamSupport(beam_, *support);
}

}  // namespace kalvo::beam
