// Hatches and fences, drawn from evenly spaced stations along each piece of boundary.
#include "core/analysis/ui/boundary_painter.h"

#include "core/geometry/contour/contour.h"
#include "core/geometry/plane/scalars.h"
#include "core/geometry/view/world_drawing.h"

namespace kalvo {
namespace {

// Bounds the work under an extreme zoom, where the symbols shrink and the boundary does not.
constexpr double kMaxIntervals = 5000;

struct Station {
  Point2D point;
  Point2D normal;  // of unit length
};

// The whole number of intervals whose length is nearest to the target, the smaller on a tie.
int IntervalCount(double length, double target) {
  const double ratio = length / target;
  if (!(ratio < kMaxIntervals)) return kMaxIntervals;
  const double fewer = std::max(1.0, std::floor(ratio));
  const double more = std::max(1.0, std::ceil(ratio));
  return std::abs(length / more - target) < std::abs(length / fewer - target) ? more : fewer;
}

// At a fraction of the piece; the normal points to the right of a segment and out of a circle.
Station StationAt(const BoundaryPiece& piece, const std::optional<Arc2D>& arc, double fraction) {
  if (!arc)
    return {piece.first + (piece.second - piece.first) * fraction, UnitNormal(piece.first - piece.second)};
  const Point2D radial = PointAtAngle({{}, 1}, arc->start_angle + arc->Sweep() * fraction);
  return {arc->centre + radial * arc->radius, radial};
}

// 1 when the normal of StationAt points away from the material, else -1.
double OutwardSign(const Drawing& drawing, const BoundaryPiece& piece, const std::optional<Arc2D>& arc) {
  const Station middle = StationAt(piece, arc, 0.5);
  return PointInSurface(drawing, middle.point + middle.normal * 1e-5) ? -1 : 1;
}

// From end to end of the piece, their normals multiplied by `side`; none for a piece without length.
std::vector<Station> Stations(const BoundaryPiece& piece, const std::optional<Arc2D>& arc, double side,
                              double spacing) {
  const double length = arc ? arc->Sweep() * arc->radius : Distance(piece.first, piece.second);
  if (!(length > 0 && spacing > 0)) return {};
  const int intervals = IntervalCount(length, spacing);
  std::vector<Station> stations;
  for (int i = 0; i <= intervals; ++i) {
    const auto [point, normal] = StationAt(piece, arc, static_cast<double>(i) / intervals);
    stations.push_back({point, normal * side});
  }
  return stations;
}

void DrawHatch(Canvas& canvas, const ViewTransform& view, const Drawing& drawing, const BoundaryPiece& piece,
               double size) {
  const std::optional<Arc2D> arc = PieceArc(drawing, piece);
  for (const auto& [point, normal] : Stations(piece, arc, OutwardSign(drawing, piece, arc), size / 2)) {
    const Point2D slant = arc ? UnitNormal(normal) : -UnitNormal(normal);
    DrawClippedSegment(canvas, view, {point, point + (normal + slant) * size});
  }
}

// A pull has its head on the rail, a push on the boundary.
void DrawArrowHead(Canvas& canvas, const ViewTransform& view, Station station, double pressure, double size) {
  const Point2D tip = pressure < 0 ? station.point : station.point + station.normal * size;
  const Point2D base = tip - station.normal * (SignOf(pressure) * size / 5);
  const Point2D wing = UnitNormal(station.normal) * (size / 10);
  DrawClippedSegment(canvas, view, {tip, base + wing});
  DrawClippedSegment(canvas, view, {tip, base - wing});
}

void DrawFence(Canvas& canvas, const ViewTransform& view, const Drawing& drawing, const BoundaryLoad& load,
               bool is_pressure, double size) {
  const std::optional<Arc2D> arc = PieceArc(drawing, load);
  const double side = arc && !is_pressure ? 1 : OutwardSign(drawing, load, arc);
  const std::vector<Station> stations = Stations(load, arc, side, size / 4);
  if (stations.empty()) return;

  const auto top = [&](const Station& station) { return station.point + station.normal * size; };
  for (const Station& station : stations) {
    DrawClippedSegment(canvas, view, {station.point, top(station)});
    if (is_pressure) DrawArrowHead(canvas, view, station, load.value, size);
  }
  const Line2D rail = {top(stations.front()), top(stations.back())};
  if (arc) {
    DrawClippedArc(canvas, view,
                   ArcOfCircle({arc->centre, Distance(arc->centre, rail.p1)}, rail.p1, rail.p2));
  } else {
    DrawClippedSegment(canvas, view, rail);
  }
}

void DrawPointFixing(Canvas& canvas, const ViewTransform& view, Point2D at, double size) {
  const auto line = [&](Point2D from, Point2D to) {
    DrawClippedSegment(canvas, view, {at + from * size, at + to * size});
  };
  constexpr double kGround = -0.6;
  line({}, {-1 / 3.0, kGround});
  line({}, {1 / 3.0, kGround});
  line({-0.5, kGround}, {0.5, kGround});
  for (double x : {-0.5, -0.25, 0.0, 0.25, 0.5}) line({x, kGround}, {x - 1 / 3.0, -1});
}

}  // namespace

void DrawBoundaryFixings(Canvas& canvas, const ViewTransform& view, const Drawing& drawing,
                         const BoundaryFixingList& runs, Color color, double size) {
  const Canvas::Guard guard(canvas);
  canvas.SetPen({color});
  for (const BoundaryFixingRun& run : runs) {
    for (const BoundaryFixing& piece : run) DrawHatch(canvas, view, drawing, piece, size);
  }
}

void DrawBoundaryLoads(Canvas& canvas, const ViewTransform& view, const Drawing& drawing,
                       const BoundaryLoadList& runs, TaskType task, Color color, double size) {
  const Canvas::Guard guard(canvas);
  canvas.SetPen({color});
  for (const BoundaryLoadRun& run : runs) {
    for (const BoundaryLoad& piece : run)
      DrawFence(canvas, view, drawing, piece, task != TaskType::kHeat, size);
  }
}

void DrawPointFixings(Canvas& canvas, const ViewTransform& view, const PointFixingList& fixings, Color color,
                      double size) {
  const Canvas::Guard guard(canvas);
  canvas.SetPen({color});
  for (const PointFixing& fixing : fixings) {
    if (fixing.kind == FixingKind::kBoth) DrawPointFixing(canvas, view, fixing.point, size);
  }
}

}  // namespace kalvo
