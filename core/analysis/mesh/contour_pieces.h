// The segments, circles and arcs of a surface's contours, as the mesh walks and samples them.
#pragma once

#include <optional>
#include <vector>

#include "core/geometry/entity/drawing.h"

namespace kalvo {

struct ContourPiece {
  enum class Kind { kSegment, kCircle, kArc };

  const Entity* entity = nullptr;
  Kind kind = Kind::kSegment;
  int contour = 0;  // outer contours first, then the inner ones, in their lists' order
  int marker = 0;   // of the mesh nodes on it
  // A segment from p1 to p2; a circle or arc counter-clockwise, from start (at start_angle) to end.
  Line2D segment;
  Circle2D circle;
  double start_angle = 0;
  double sweep = 0;
  Point2D start;
  Point2D end;
  // Whether the material lies to the left of that direction.
  bool material_left = true;
  // Whether its contour's walk runs through it from end to start, and the pieces before and after it in
  // that walk: -1 for a circle.
  bool reversed = false;
  int previous = -1;
  int next = -1;

  double Length() const;
  // At the fraction u of the way from its start to its end; a circle's start is at angle 0.
  Point2D At(double u) const;
  // Of the point of the piece nearest to `point`.
  double ParameterOf(Point2D point) const;
  // The unit tangent there, along the way from start to end.
  Point2D Tangent(double u) const;
  // The unit normal there, into the material.
  Point2D IntoMaterial(double u) const;
  bool Curved() const { return kind != Kind::kSegment; }
  // Where the ray from `origin` along the unit `direction` first meets the piece beyond `from`: the
  // distance along the ray.
  std::optional<double> RayHit(Point2D origin, Point2D direction, double from) const;
  double Distance(Point2D point) const;
  Box2D Bounds() const;
};

struct ContourInfo {
  bool outer = true;
  double size = 0;  // the larger side of its box
  int first_piece = 0;
  int piece_count = 0;
};

struct ContourPieces {
  std::vector<ContourPiece> pieces;
  std::vector<ContourInfo> contours;
};

// Entities of other kinds, and contours that are no closed chain, give no pieces.
ContourPieces CollectContourPieces(const Drawing& drawing);

}  // namespace kalvo
