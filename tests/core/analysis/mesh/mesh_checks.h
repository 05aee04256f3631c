// What any mesh of a drawing must be: its triangles well shaped and covering the drawing without gap or
// overlap, its nodes marked with the contours that they lie on. Measured from the drawing, not from the
// generator.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "core/analysis/mesh/mesh.h"
#include "core/geometry/entity/picking.h"
#include "core/geometry/plane/angles.h"
#include "tests/core/analysis/samples.h"

namespace kalvo::mesh_checks {

struct MeshCheck {
  double smallest_angle = 180;  // degrees, of the triangles away from corners sharper than 30 degrees
  double smallest_anywhere = 180;
  double area = 0;            // of the triangles
  double area_allowance = 0;  // the lenses between the arcs and the chords of the mesh's edges on them
  int shared_wrongly = 0;     // edges of more than two triangles, or of two that run the same way
  int free_off_contour = 0;   // edges of one triangle that do not lie on a contour
  int misplaced = 0;          // nodes off the contour that they are marked for, or on one but unmarked
  int flat = 0;               // triangles without area or turned over
};

struct ContourEntity {
  const Entity* entity;
  int marker;
};

inline std::vector<ContourEntity> ContourEntities(const Drawing& drawing) {
  std::vector<ContourEntity> entities;
  for (const Contour& contour : drawing.surface.outer) {
    for (EntityHandle handle : contour) entities.push_back({&drawing[handle], kOuterMarker});
  }
  int marker = kFirstHoleMarker;
  for (const Contour& contour : drawing.surface.inner) {
    for (EntityHandle handle : contour) entities.push_back({&drawing[handle], marker});
    ++marker;
  }
  return entities;
}

inline double Size(const Drawing& drawing) {
  const Box2D box = *ContoursBoundingBox(drawing);
  return std::max(box.Width(), box.Height());
}

// The corners where two pieces meet at less than `sharpest` degrees across the material, with the length of
// the shorter of them.
struct Corner {
  Point2D at;
  double reach;
};

inline std::vector<Corner> SharpCorners(const Drawing& drawing, const Mesh& mesh, double sharpest) {
  const std::vector<ContourEntity> entities = ContourEntities(drawing);
  const double tolerance = 1e-9 * Size(drawing);
  std::vector<Corner> corners;
  for (std::size_t node = 0; node < mesh.nodes.size(); ++node) {
    const Point2D p = mesh.nodes[node].point;
    double shortest = std::numeric_limits<double>::infinity();
    int ends = 0;
    for (const ContourEntity& e : entities) {
      for (int end : {0, 1}) {
        const std::optional<Point2D> at = GetEntityEndPoint(*e.entity, end);
        if (!at || Distance(*at, p) > tolerance) continue;
        ++ends;
        const auto other = GetEntityEndPoint(*e.entity, 1 - end);
        shortest = std::min(shortest, other ? Distance(*other, p) : shortest);
      }
    }
    if (ends < 2) continue;
    double angle = 0;
    for (const MeshTriangle& t : mesh.triangles) {
      for (int k = 0; k < 3; ++k) {
        if (t[k] != static_cast<int>(node)) continue;
        const auto q = mesh.Corners(t);
        angle += AngleBetween(q[(k + 1) % 3] - q[k], q[(k + 2) % 3] - q[k]);
      }
    }
    if (RadToDeg(angle) < sharpest) corners.push_back({p, shortest});
  }
  return corners;
}

inline MeshCheck CheckMesh(const Drawing& drawing, const Mesh& mesh) {
  MeshCheck check;
  const double size = Size(drawing);
  const double tolerance = 1e-7 * size;
  const std::vector<ContourEntity> entities = ContourEntities(drawing);
  const std::vector<Corner> sharp = SharpCorners(drawing, mesh, 30);

  // The edges with the triangles on either side: +1 for a triangle that runs from the lower index to the
  // higher.
  std::map<std::pair<int, int>, std::vector<int>> edges;
  for (const MeshTriangle& t : mesh.triangles) {
    const TriangleCorners p = mesh.Corners(t);
    const double signed_area = SignedArea(p);
    if (!(signed_area > 0)) ++check.flat;
    check.area += std::abs(signed_area);
    const std::array<double, 3> angles = TriangleAngles(p[0], p[1], p[2]);
    const double smallest = RadToDeg(*std::ranges::min_element(angles));
    check.smallest_anywhere = std::min(check.smallest_anywhere, smallest);
    const bool near_sharp = std::ranges::any_of(sharp, [&](const Corner& corner) {
      return std::ranges::any_of(p, [&](Point2D q) { return Distance(q, corner.at) < corner.reach / 2; });
    });
    if (!near_sharp) check.smallest_angle = std::min(check.smallest_angle, smallest);
    for (int k = 0; k < 3; ++k) {
      const int a = t[k], b = t[(k + 1) % 3];
      edges[{std::min(a, b), std::max(a, b)}].push_back(a < b ? 1 : -1);
    }
  }
  const auto distance_to = [&](Point2D point, int marker) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const ContourEntity& e : entities) {
      if (marker < 0 || e.marker == marker) {
        nearest = std::min(nearest, std::sqrt(DistanceToEntity(*e.entity, point).squared));
      }
    }
    return nearest;
  };
  for (const auto& [edge, sides] : edges) {
    if (sides.size() > 2 || (sides.size() == 2 && sides[0] == sides[1])) ++check.shared_wrongly;
    if (sides.size() != 1) continue;
    const Point2D a = mesh.nodes[edge.first].point, b = mesh.nodes[edge.second].point;
    // On an arc the chord's middle lies its sagitta off the arc.
    double allowance = tolerance;
    for (const ContourEntity& e : entities) {
      const std::optional<Circle2D> circle = GetEntityCircle(*e.entity);
      if (!circle) continue;
      if (std::abs(Distance(a, circle->centre) - circle->radius) > tolerance ||
          std::abs(Distance(b, circle->centre) - circle->radius) > tolerance) {
        continue;
      }
      const double r = circle->radius;
      const double turn = 2 * std::asin(std::min(1.0, Distance(a, b) / (2 * r)));
      allowance = std::max(allowance, r * (1 - std::cos(turn / 2)) + tolerance);
      check.area_allowance += r * r * (turn - std::sin(turn)) / 2;
      break;
    }
    if (mesh.nodes[edge.first].marker == kInteriorMarker ||
        mesh.nodes[edge.second].marker == kInteriorMarker || distance_to(Midpoint(a, b), -1) > allowance) {
      ++check.free_off_contour;
    }
  }
  for (const MeshNode& node : mesh.nodes) {
    const bool on_contour = distance_to(node.point, -1) < tolerance;
    if (node.marker == kInteriorMarker ? on_contour : distance_to(node.point, node.marker) > tolerance) {
      ++check.misplaced;
    }
  }
  return check;
}

// No triangle is flat, none has an angle under 15 degrees but near corners sharper than 30 (nor under 1
// there), and together they cover the drawing exactly, but for the lenses between the arcs and their chords.
inline void ExpectSoundMesh(const Drawing& drawing, const Mesh& mesh) {
  const MeshCheck check = CheckMesh(drawing, mesh);
  const double area = samples::PropertiesOf(drawing).area;
  EXPECT_GE(check.smallest_angle, 15);
  EXPECT_GT(check.smallest_anywhere, 1);
  EXPECT_EQ(check.flat, 0);
  EXPECT_EQ(check.shared_wrongly, 0);
  EXPECT_EQ(check.free_off_contour, 0);
  EXPECT_EQ(check.misplaced, 0);
  EXPECT_LE(std::abs(check.area - area), check.area_allowance + 1e-9 * area);
}

// Pulled evenly all round, a plate carries the pull as a uniform stress, which any crack, fold or unloaded
// edge of its mesh disturbs.
inline void ExpectUniformStressUnderAUniformPull(const Drawing& drawing) {
  Analysis analysis = samples::PulledAllAround(drawing, 100);
  EXPECT_EQ(samples::Calculate(drawing, analysis), std::nullopt);
  EXPECT_NEAR(analysis.parameters.min_result, 100, 1);
  EXPECT_NEAR(analysis.parameters.max_result, 100, 1);
}

// The step that the tasks take for a target count of triangles, `per_cell` of them a cell.
inline double TaskStep(const Drawing& drawing, double target, double per_cell) {
  const Box2D box = *ContoursBoundingBox(drawing);
  const double box_area = box.Width() * box.Height();
  return std::sqrt(box_area / std::trunc(box_area / samples::PropertiesOf(drawing).area * target) * per_cell);
}

// Drawings of many kinds: polygons, fine polylines on circles and ellipses, arcs, holes and thin walls.
class DrawingMaker {
 public:
  explicit DrawingMaker(unsigned seed) : random_(seed) {}

  double Between(double low, double high) { return low + (high - low) * (random_() / 4294967296.0); }
  int Count(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }

  // Vertices on an ellipse, counter-clockwise.
  static std::vector<Point2D> OnEllipse(Point2D centre, double a, double b, int sides, double turn = 0) {
    std::vector<Point2D> vertices;
    for (int i = 0; i < sides; ++i) {
      const double t = kTwoPi * i / sides;
      vertices.push_back(centre + RotateToAxes(-turn, {a * std::cos(t), b * std::sin(t)}));
    }
    return vertices;
  }

  Drawing Make(int kind) {
    switch (kind % 5) {
      case 0:
        return PolylineRound();
      case 1:
        return ThinWall();
      case 2:
        return Slot();
      case 3:
        return PolygonWithHoles();
      default:
        return RoundWithNotch();
    }
  }

  // An ellipse drawn as a polygon, with a hole drawn as a circle or a polygon.
  Drawing PolylineRound() {
    const double a = Between(10, 80), b = a * Between(0.3, 1);
    Drawing drawing = samples::Polygon(OnEllipse({}, a, b, Count(12, 600), Between(0, 3)));
    if (Count(0, 1)) {
      const double r = b * Between(0.2, 0.6);
      if (Count(0, 1)) {
        drawing = samples::WithHole(std::move(drawing), {{}, r});
      } else {
        drawing.surface.inner.push_back(samples::AddPolygon(drawing, OnEllipse({}, r, r, Count(8, 300))));
      }
    }
    return drawing;
  }

  // A strip, a tube or an angle whose wall is a few per cent of its size.
  Drawing ThinWall() {
    const double size = Between(20, 150), wall = size * Between(0.01, 0.08);
    switch (Count(0, 2)) {
      case 0:
        return samples::Rectangle(size, wall);
      case 1:
        return samples::Ring(size / 2, size / 2 - wall);
      default:
        return samples::EqualAngle(size, wall);
    }
  }

  // Two half circles joined by straight sides, with a round hole in each end.
  Drawing Slot() {
    const double length = Between(20, 100), r = length * Between(0.1, 0.4);
    Drawing drawing;
    const Point2D left = {0, 0}, right = {length, 0};
    Contour outline;
    outline.push_back(drawing.Add(NewSegmentEntity({left - Point2D{0, r}, right - Point2D{0, r}})));
    outline.push_back(
        drawing.Add(NewArcEntity(ArcShapeBetween({right, r}, right - Point2D{0, r}, right + Point2D{0, r}))));
    outline.push_back(drawing.Add(NewSegmentEntity({right + Point2D{0, r}, left + Point2D{0, r}})));
    outline.push_back(
        drawing.Add(NewArcEntity(ArcShapeBetween({left, r}, left + Point2D{0, r}, left - Point2D{0, r}))));
    drawing.surface.outer.push_back(outline);
    const double hole = r * Between(0.05, 0.6);
    drawing = samples::WithHole(std::move(drawing), {left, hole});
    return samples::WithHole(std::move(drawing), {right, hole});
  }

  // A rectangle with polygonal and round holes of many sizes.
  Drawing PolygonWithHoles() {
    const double width = Between(50, 200), height = width * Between(0.3, 1);
    Drawing drawing = samples::Rectangle(width, height);
    const int holes = Count(1, 6);
    for (int i = 0; i < holes; ++i) {
      const double r = height * Between(0.002, 0.05);
      const Point2D centre = {width * (i + 0.5) / holes, height * Between(0.3, 0.7)};
      if (Count(0, 1)) {
        drawing = samples::WithHole(std::move(drawing), {centre, r});
      } else {
        drawing.surface.inner.push_back(samples::AddPolygon(
            drawing, OnEllipse(centre, r, r * Between(0.3, 1), Count(3, 40), Between(0, 3))));
      }
    }
    return drawing;
  }

  // A round shaft with a keyway whose bottom corners are rounded.
  Drawing RoundWithNotch() {
    const double r = Between(10, 60), w = r * Between(0.1, 0.3);
    const double depth = r * Between(0.05, 0.2);
    const double sides = std::sqrt(r * r - w * w) - (r - depth);  // how far the keyway's sides run
    return samples::Keyway(r, 2 * w, depth, std::min(w, sides) * Between(0.05, 0.4));
  }

 private:
  std::mt19937 random_;
};

}  // namespace kalvo::mesh_checks
