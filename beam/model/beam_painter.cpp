// The symbols of the beam scheme. Their measures are millimetres of screen or paper.
#include "beam/model/beam_painter.h"

#include <algorithm>
#include <cmath>

#include "beam/model/symbol_sketch.h"
#include "core/geometry/view/world_drawing.h"

namespace kalvo::beam {
namespace {

// The arrow symbols take their lengths and barbs from this one measure: heads are a fifth or a
// sixth of it, 3.4 or 2.83 mm, and barbs a twentieth, 0.85 mm.
constexpr double kArrowLength = 17;
constexpr double kBarbWidth = kArrowLength / 20;
constexpr double kSymbolPen = 0.2;

// Where the tail of a positive force lies. The horizontal plane is drawn as the picture's depth.
constexpr Point2D kVerticalTail{0, -kArrowLength};
// The factors are the cosine and sine of 30 degrees, so this tail is also 17 mm from the tip, at
// about {-14.7, -8.5}.
constexpr Point2D kHorizontalTail{-0.8660254037844386 * kArrowLength, -0.5 * kArrowLength};

// Zero counts as positive, so callers that must not draw a zero component test for it first.
double Sign(double value) { return value < 0 ? -1 : 1; }

// The head of a turning arrow in the upper left quarter of an ellipse, or with `side` -1 its mirror image.
void DrawTurnHead(const SymbolSketch& sketch, Point2D radii, double side, double length, double steep_angle) {
  const auto towards = [&](double angle) { return Point2D{side * std::cos(angle), std::sin(angle)}; };
  // The tip is scaled by each radius separately, which keeps it on the ellipse. With radii {10,
  // 10} and `side` 1 it lies at about {-7.07, 7.07}.
  const Point2D tip = towards(3 * kPi / 4);
  sketch.Barbs({tip.x * radii.x, tip.y * radii.y}, towards(steep_angle) * length, towards(kPi / 16) * length);
}

void DrawCross(const SymbolSketch& sketch) {
  sketch.Lines({{-1, 0}, {1, 0}});
  sketch.Lines({{0, -1}, {0, 1}});
}

// Each symbol of an item returns the corner of its label.

Point2D DrawRadialForce(const SymbolSketch& sketch, const BeamItem& item) {
  // The two components are drawn as separate arrows, never as their resultant. An item with both
  // at zero gets only its label.
  if (item.vertical != 0) sketch.Arrow(kVerticalTail * Sign(item.vertical), kArrowLength / 5, kBarbWidth);
  if (item.horizontal != 0)
    sketch.Arrow(kHorizontalTail * Sign(item.horizontal), kArrowLength / 6, kBarbWidth);
  return {kArrowLength / 10, 0};
}

Point2D DrawAxialForce(const SymbolSketch& sketch, const BeamItem& item) {
  // A positive force has its tail at x = -17 and its label at x = -3.4; a negative one has both on
  // the right. A zero modulus is drawn like a positive one.
  const double shaft = -kArrowLength * Sign(item.modulus);
  sketch.Arrow({shaft, 0}, kArrowLength / 5, kBarbWidth);
  return {shaft / 5, -kArrowLength / 6};
}

Point2D DrawBendingMoment(const SymbolSketch& sketch, const BeamItem& item) {
  if (item.vertical != 0) {
    // The head must sit on a limit of the arc, so both depend on the sign. A positive moment has
    // its tip at {7.07, 7.07}, in the direction {1, 1}; a negative one at {-7.07, 7.07}, in the
    // direction {-1, 1}.
    const double sign = Sign(item.vertical);
    sketch.Arc({10, 10}, {sign, sign}, {sign, -sign});
    DrawTurnHead(sketch, {10, 10}, -sign, 5, 5 * kPi / 16);
  }
  if (item.horizontal != 0) {
    // The flattened ellipse shows a turn in the horizontal plane. Its head is at the top, {0, 5},
    // for a positive moment and at the bottom, {0, -5}, for a negative one, matching the arc limit
    // whose x is 0.
    const bool positive = item.horizontal > 0;
    sketch.Arc({10, 5}, positive ? Point2D{-1, -1} : Point2D{0, -1},
               positive ? Point2D{0, 1} : Point2D{-1, 1});
    sketch.Barbs({0, positive ? 5.0 : -5.0}, {10.0 / 3, kBarbWidth}, {10.0 / 3, -1.5 * kBarbWidth});
  }
  if (item.vertical != 0 || item.horizontal != 0) DrawCross(sketch);
  return {0, 5};
}

Point2D DrawTorsionMoment(const SymbolSketch& sketch, const BeamItem& item) {
  // Zero goes with the negative values here, unlike in Sign. Arc and head are drawn even then;
  // only the cross is left out.
  const double side = item.modulus > 0 ? -1 : 1;
  sketch.Arc({5, 10}, Point2D{20, 32} * side, Point2D{20, -32} * side);
  DrawTurnHead(sketch, {5, 10}, side, 3, 7 * kPi / 16);
  if (item.modulus != 0) DrawCross(sketch);
  return {5, 5};
}

// The circles come before the change of pen, so their outlines keep the thin pen set by
// DrawPointItem and only the bar is thick.
Point2D DrawInertia(const SymbolSketch& sketch, const BeamPalette& palette) {
  sketch.SetBrush(palette.force);
  sketch.Circle({0, 8}, 2.5);
  sketch.Circle({0, -8}, 2.5);
  sketch.SetPen(palette.force, 1);
  sketch.Lines({{0, -8}, {0, 8}});
  return {5, 5};
}

Point2D DrawMass(const SymbolSketch& sketch, const BeamPalette& palette) {
  sketch.SetPen(palette.text, 0.3);
  sketch.SetBrush(palette.force);
  sketch.Circle({}, 2.5);
  return {5, 5};
}

Point2D DrawItemSymbol(const SymbolSketch& sketch, const BeamItem& item, const BeamPalette& palette) {
  switch (item.kind) {
    case ItemKind::kRadialForce:
      return DrawRadialForce(sketch, item);
    case ItemKind::kAxialForce:
      return DrawAxialForce(sketch, item);
    case ItemKind::kBendingMoment:
      return DrawBendingMoment(sketch, item);
    case ItemKind::kTorsionMoment:
      return DrawTorsionMoment(sketch, item);
    case ItemKind::kInertia:
      return DrawInertia(sketch, palette);
    case ItemKind::kMass:
      return DrawMass(sketch, palette);
  }
  // Reached only by a kind that no case names; its label then starts at the item's own point.
  return {};
}

void DrawPointItem(const SymbolSketch& sketch, const BeamItem& item, const BeamPalette& palette) {
  sketch.SetPen(palette.force, kSymbolPen);
  // The symbol is drawn while the arguments are evaluated, hence before the label, whose corner it
  // returns. The pen must be set earlier because the force and moment symbols set none.
  sketch.Label(DrawItemSymbol(sketch, item, palette), palette.text, item.name, item.index);
}

void DrawSupport(const SymbolSketch& sketch, SupportType type, const BeamPalette& palette) {
  sketch.SetPen(palette.bases, kSymbolPen);
  sketch.SetBrush(kWhite);
  if (type == SupportType::kHinge || type == SupportType::kRoller) sketch.Lines({{}, {-4, -4}, {4, -4}, {}});
  if (type == SupportType::kHinge) sketch.Lines({{-6, -4}, {6, -4}});
  if (type == SupportType::kRoller) {
    for (double x : {-3, 0, 3}) sketch.Circle({x, -6}, 1);
  }
  if (type == SupportType::kLink) sketch.Lines({{}, {0, -11}});
  if (type == SupportType::kElastic) sketch.Lines({{}, {0, -3}, {-2, -4.25}, {2, -6.75}, {0, -8}, {0, -11}});
  // The circles follow the lines so that their white filling covers the line ends.
  if (type == SupportType::kLink || type == SupportType::kElastic) {
    sketch.Circle({}, 1);
    sketch.Circle({0, -11}, 1);
  }
}

// Calls visit(i) for the whole numbers of 0..last that lie within low..high. At a high zoom they are a
// few among astronomically many, so they are counted in doubles and never more than a window can show.
void ForEachVisible(double low, double high, double last, auto visit) {
  constexpr double kMostInAWindow = 5000;
  const double first = std::max(0.0, std::ceil(low));
  // Both bounds are included. For low 2.3, high 7.9 and last 5, first is 3 and count is 3, so 3, 4
  // and 5 are visited. A range outside the window gives a count of zero or less and no visits.
  const double count = std::min(std::min(last, std::floor(high)) - first + 1, kMostInAWindow);
  for (int i = 0; i < count; ++i) visit(first + i);
}

void DrawDistributedLoad(Canvas& canvas, const ViewTransform& view, const Beam& beam,
                         const DistributedLoad& load, const BeamPalette& palette) {
  const double a = beam.x_left + load.x_from;
  const double b = beam.x_left + load.x_to;
  const double q_max = std::max(std::abs(load.q_from), std::abs(load.q_to));
  // The ends must arrive in order, or nothing is drawn. The test for zero also protects the
  // divisions by q_max below.
  if (q_max == 0 || a >= b) return;
  const double u = SymbolUnit(view);
  const Point2D direction = load.plane == LoadPlane::kVertical ? kVerticalTail : kHorizontalTail;
  // The larger intensity gets the full arrow length. Intensities 2 and 4 give tails of 8.5 and 17
  // mm; opposite signs put the tails on opposite sides of the axis.
  const auto tail = [&](double share) {
    return direction * std::lerp(load.q_from / q_max, load.q_to / q_max, share);
  };

  SymbolSketch(canvas, view, {}).SetPen(palette.force, 0.25);
  // Rounding up puts an arrow on both ends and keeps the spacing within 3.4 mm. A load 10 mm long
  // on screen has 3 gaps of 3.33 mm and 4 arrows.
  const double gaps = std::ceil((b - a) / (kArrowLength / 5 * u));
  const double step = (b - a) / gaps;
  // The window is widened by an arrow length because slanting arrows reach into it from feet that
  // lie outside.
  const double left = view.world.x0 - kArrowLength * u;
  const double right = view.world.x0 + view.world.width + kArrowLength * u;
  ForEachVisible((left - a) / step, (right - a) / step, gaps, [&](double i) {
    const Point2D arrow_tail = tail(i / gaps);
    if (IsNull(arrow_tail)) return;
    SymbolSketch(canvas, view, {a + i * step, beam.axis_y}).Arrow(arrow_tail, kArrowLength / 6, kBarbWidth);
  });
  DrawClippedSegment(canvas, view,
                     {Point2D{a, beam.axis_y} + tail(0) * u, Point2D{b, beam.axis_y} + tail(1) * u});
}

// A hatched wall as high as the end segment; `side` is -1 for the left end.
void DrawClampedEnd(Canvas& canvas, const ViewTransform& view, Point2D end, double side, double size,
                    Color color) {
  constexpr double kThickness = 3;
  const double u = SymbolUnit(view);
  // Both faces are rounded outwards to multiples of the symbol unit, which makes the height a
  // whole number of units. With u = 1, end.y = 0 and size 10, the wall runs from -5 to 6.
  const double bottom = u * std::floor((end.y - size / 2 + u / 2) / u);
  const double top = u * std::ceil((end.y + size / 2 + u / 2) / u);
  const double left = side < 0 ? end.x - kThickness * u : end.x;
  const double height = (top - bottom) / u;
  const double window_bottom = (view.world.y0 - bottom) / u;

  const SymbolSketch sketch(canvas, view, {left, bottom});
  sketch.SetPen(color, kSymbolPen);
  // Stroke i rises at 45 degrees from the height i - kThickness on the left face.
  ForEachVisible(window_bottom, window_bottom + view.world.height / u + kThickness, height + kThickness,
                 [&](double i) {
                   // The stroke is cut at the wall's bottom and top. With height 11, stroke 1 runs
                   // from {2, 0} to {3, 1} and stroke 13 from {0, 10} to {1, 11}; stroke 0 shrinks
                   // to a point and is skipped.
                   const double start = i - kThickness;
                   const double x0 = std::max(0.0, -start);
                   const double x1 = std::min(kThickness, height - start);
                   if (x0 < x1) sketch.Lines({{x0, start + x0}, {x1, start + x1}});
                 });
}

void DrawBody(Canvas& canvas, const ViewTransform& view, const Beam& beam, const BeamPalette& palette) {
  const SymbolSketch sketch(canvas, view, {});
  sketch.SetPen(palette.segment_border, 1.0 / 3);
  sketch.SetBrush(palette.segment_filling);
  for (const BeamSegment& segment : beam.segments) {
    DrawWorldRectangle(canvas, view, {segment.x_start, beam.axis_y + segment.size / 2},
                       {segment.x_start + segment.length, beam.axis_y - segment.size / 2});
  }
  // The axis comes after the rectangles, whose filling would otherwise hide it.
  sketch.SetPen(palette.axial_line, 0.1, LineStyle::kDashDotDot);
  DrawClippedSegment(canvas, view, {{beam.x_left, beam.axis_y}, {beam.x_right, beam.axis_y}});
}

}  // namespace

void DrawBeam(Canvas& canvas, const ViewTransform& view, const Beam& beam, const BeamPalette& palette) {
  // The symbol unit is a divisor throughout, so zero, infinite and NaN units are refused. A beam
  // without segments must stop here too, since front() and back() below need one.
  if (!BeamIsDefined(beam) || !std::isnormal(SymbolUnit(view))) return;
  const Canvas::Guard guard(canvas);
  const auto on_axis = [&](double position) { return Point2D{beam.x_left + position, beam.axis_y}; };
  if (beam.clamped_left)
    DrawClampedEnd(canvas, view, on_axis(0), -1, beam.segments.front().size, palette.bases);
  if (beam.clamped_right) {
    DrawClampedEnd(canvas, view, on_axis(BeamLength(beam)), 1, beam.segments.back().size, palette.bases);
  }
  DrawBody(canvas, view, beam, palette);
  for (const BeamItem& item : BeamItems(beam))
    DrawPointItem({canvas, view, on_axis(item.position)}, item, palette);
  for (const DistributedLoad& load : beam.loads) {
    // The stored ends may be in either order, while DrawDistributedLoad draws only from left to
    // right.
    DrawDistributedLoad(canvas, view, beam, WithOrderedEnds(load), palette);
  }
  for (const BeamSupport& support : BeamSupports(beam)) {
    DrawSupport({canvas, view, on_axis(support.position)}, support.type, palette);
  }
}

}  // namespace kalvo::beam
