// Sections, plates and loads for the tests and benchmarks of the analysis.
#pragma once

#include <algorithm>
#include <numeric>
#include <random>

#include "core/analysis/task/run_task.h"
#include "core/geometry/contour/contour.h"

namespace kalvo::samples {

inline Contour AddPolygon(Drawing& drawing, const std::vector<Point2D>& vertices) {
  Contour contour;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    contour.push_back(drawing.Add(NewSegmentEntity({vertices[i], vertices[(i + 1) % vertices.size()]})));
  }
  return contour;
}

inline Drawing Polygon(const std::vector<Point2D>& vertices) {
  Drawing drawing;
  drawing.surface.outer.push_back(AddPolygon(drawing, vertices));
  return drawing;
}

// Its sides are the bottom, the right, the top and the left.
inline Drawing Rectangle(double width, double height) {
  return Polygon({{0, 0}, {width, 0}, {width, height}, {0, height}});
}
inline constexpr int kRightSide = 1;
inline constexpr int kLeftSide = 3;

inline Drawing EqualAngle(double leg, double wall) {
  return Polygon({{0, 0}, {leg, 0}, {leg, wall}, {wall, wall}, {wall, leg}, {0, leg}});
}

inline Drawing Disc(double radius) {
  Drawing drawing;
  drawing.surface.outer.push_back({drawing.Add(NewCircleEntity({{}, radius}))});
  return drawing;
}

inline Drawing WithHole(Drawing drawing, Circle2D hole) {
  drawing.surface.inner.push_back({drawing.Add(NewCircleEntity(hole))});
  return drawing;
}

inline Drawing Ring(double outer, double inner) { return WithHole(Disc(outer), {{}, inner}); }

// A round shaft with a keyway at its top, `width` wide and `depth` deep from the top of the round, its
// bottom corners rounded.
inline Drawing Keyway(double radius, double width, double depth, double fillet) {
  Drawing drawing;
  const double w = width / 2, top = std::sqrt(radius * radius - w * w), bottom = radius - depth, f = fillet;
  Contour outline;
  outline.push_back(drawing.Add(NewArcEntity(ArcShapeBetween({{}, radius}, {-w, top}, {w, top}))));
  outline.push_back(drawing.Add(NewSegmentEntity({{w, top}, {w, bottom + f}})));
  outline.push_back(
      drawing.Add(NewArcEntity(ArcShapeBetween({{w - f, bottom + f}, f}, {w - f, bottom}, {w, bottom + f}))));
  outline.push_back(drawing.Add(NewSegmentEntity({{w - f, bottom}, {-w + f, bottom}})));
  outline.push_back(drawing.Add(
      NewArcEntity(ArcShapeBetween({{-w + f, bottom + f}, f}, {-w, bottom + f}, {-w + f, bottom}))));
  outline.push_back(drawing.Add(NewSegmentEntity({{-w, bottom + f}, {-w, top}})));
  drawing.surface.outer.push_back(outline);
  return drawing;
}

inline BoundaryPiece WholeEntity(const Drawing& drawing, EntityHandle entity) {
  return {entity, *GetEntityEndPoint(drawing[entity], 0), *GetEntityEndPoint(drawing[entity], 1)};
}

inline BoundaryPiece Side(const Drawing& drawing, int side) {
  return WholeEntity(drawing, drawing.surface.outer[0][side]);
}

inline BoundaryLoadRun AllAround(const Drawing& drawing, const Contour& contour, double value) {
  if (const auto* circle = drawing.ShapeOf<Circle2D>(contour[0])) {
    const Point2D right = PointAtAngle(*circle, 0);
    const Point2D left = PointAtAngle(*circle, kPi);
    return {{{contour[0], right, left}, value}, {{contour[0], left, right}, value}};
  }
  BoundaryLoadRun run;
  for (EntityHandle entity : contour) run.push_back({WholeEntity(drawing, entity), value});
  return run;
}

inline Force TangentialForce(Point2D point, Point2D components) {
  return {.kind = ForceKind::kTangential, .point = point, .max_components = components};
}

// A twisting moment and nothing else.
inline Analysis Twisted(double torque) {
  Analysis analysis{.task = TaskType::kTorsionBending};
  analysis.loading.tangential_forces = {TangentialForce({1, 0}, {0, torque}),
                                        TangentialForce({}, {0, -torque})};
  return analysis;
}

// The left side of a rectangle held, its right side pulled.
inline Analysis PulledAtOneEnd(const Drawing& rectangle, double pull) {
  Analysis analysis{.task = TaskType::kPlaneStress};
  analysis.loading.boundary_fixings = {{{Side(rectangle, kLeftSide), FixingKind::kBoth}}};
  analysis.loading.boundary_loads = {{{Side(rectangle, kRightSide), pull}}};
  return analysis;
}

// The same mesh with its nodes numbered at random, which makes the band of its systems as wide as they are.
inline Mesh RenumberedAtRandom(const Mesh& mesh, unsigned seed = 7) {
  std::vector<int> order(mesh.nodes.size());
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(seed));
  Mesh renumbered = mesh;
  for (std::size_t i = 0; i < order.size(); ++i) renumbered.nodes[order[i]] = mesh.nodes[i];
  for (MeshTriangle& triangle : renumbered.triangles) {
    for (int& node : triangle) node = order[node];
  }
  return renumbered;
}

inline Analysis HeatedAtTheEnds(const Drawing& rectangle, double left, double right) {
  Analysis analysis{.task = TaskType::kHeat};
  analysis.loading.boundary_loads = {{{Side(rectangle, kLeftSide), left}},
                                     {{Side(rectangle, kRightSide), right}}};
  return analysis;
}

// A pin at the left of the surface and a roller at its right, which take no load from a balanced plate.
inline PointFixingList LeastSupports(const Drawing& drawing) {
  const Box2D box = *ContoursBoundingBox(drawing);
  return {{FixingKind::kBoth, {box.left, box.Centre().y}}, {FixingKind::kY, {box.right, box.Centre().y}}};
}

inline Analysis PulledAllAround(const Drawing& drawing, double pull) {
  Analysis analysis{.task = TaskType::kPlaneStress};
  for (const auto* contours : {&drawing.surface.outer, &drawing.surface.inner}) {
    for (const Contour& contour : *contours) {
      analysis.loading.boundary_loads.push_back(AllAround(drawing, contour, pull));
    }
  }
  analysis.loading.point_fixings = LeastSupports(drawing);
  return analysis;
}

inline std::optional<AnalysisFailure> Calculate(const Drawing& drawing, Analysis& analysis) {
  Progress progress;
  return RunTask(drawing, analysis, progress);
}

inline SectionProperties PropertiesOf(const Drawing& drawing) {
  Progress progress;
  return ComputeSectionProperties(drawing, progress);
}

}  // namespace kalvo::samples
