// A constrained Delaunay triangulation: points in a box, joined so that no point lies inside the circle of a
// triangle that it can see, with some edges held, which no flip removes: the contours of the surface.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/geometry/plane/shapes.h"

namespace kalvo {

class Triangulation {
 public:
  // Counter-clockwise. Edge i lies opposite corner i and runs from corner i + 1 to corner i + 2.
  struct Triangle {
    std::array<int, 3> corners;
    std::array<int, 3> neighbours;  // across each edge; -1 beyond the box
    std::uint8_t held = 0;          // bit i: edge i is held
    bool inside = false;            // in the surface
  };

  struct Edge {
    int triangle = -1;
    int index = 0;
  };

  // Where a point lies: in a triangle, on one of its edges or at one of its corners.
  struct Location {
    int triangle = -1;  // -1 outside the box
    int edge = -1;
    int vertex = -1;
  };

  // The corners of a box with room around `box` are vertices 0 to 3.
  explicit Triangulation(const Box2D& box);

  int VertexCount() const { return static_cast<int>(points_.size()); }
  int TriangleCount() const { return static_cast<int>(triangles_.size()); }
  Point2D PointOf(int vertex) const { return points_[vertex]; }
  const Triangle& TriangleAt(int triangle) const { return triangles_[triangle]; }
  std::array<Point2D, 3> CornersOf(int triangle) const;
  // Of a triangle that has the vertex at a corner.
  int TriangleWith(int vertex) const { return vertex_triangle_[vertex]; }
  static bool IsBoxVertex(int vertex) { return vertex < 4; }

  // Walks from `hint`, or from the last triangle made.
  Location Locate(Point2D point, int hint = -1) const;

  // The vertex at the point, added when there was none: -1 outside the box. Flips the edges that the new
  // vertex makes non-Delaunay, but no held one.
  int Insert(Point2D point, int hint = -1);
  // The same at a point already located.
  int Insert(Point2D point, const Location& location);
  // Adds a vertex at the point, which must lie inside the quadrilateral of the edge's two triangles, and
  // splits the edge there; a held edge gives two held ones. -1, and nothing done, when the point lies
  // outside.
  int SplitEdge(Edge edge, Point2D point);

  // Makes the edge between the vertices one of the triangulation, and holds it. A vertex that lies exactly
  // on the way splits it: the result is the chain of vertices from a to b. Where a held edge crosses the way,
  // a vertex is added at the crossing.
  std::vector<int> Hold(int a, int b);

  // Walks straight from the centroid of the triangle to the point: where the point lies, or the first held
  // edge that the way crosses.
  struct Walk {
    Location location;
    std::optional<Edge> held;
  };
  Walk WalkTo(int triangle, Point2D point) const;

  std::optional<Edge> FindEdge(int a, int b) const;
  bool IsHeld(Edge edge) const { return triangles_[edge.triangle].held >> edge.index & 1; }
  // Lets the edge go, on both its sides.
  void Release(Edge edge);
  void SetInside(int triangle, bool inside) { triangles_[triangle].inside = inside; }
  // Across the edge, -1 beyond the box.
  Edge Twin(Edge edge) const;
  int EdgeStart(Edge edge) const { return triangles_[edge.triangle].corners[(edge.index + 1) % 3]; }
  int EdgeEnd(Edge edge) const { return triangles_[edge.triangle].corners[(edge.index + 2) % 3]; }

  // Marks the triangles of each region that held edges enclose as inside or outside: outside where the
  // region reaches the box, else as `inside` says of a point in its largest triangle.
  template <class InsidePredicate>
  void MarkRegions(InsidePredicate inside);

  // The triangles that were made or changed since the last call, some more than once, while the
  // triangulation keeps count of them.
  std::vector<int> TakeChanged() { return std::exchange(changed_, {}); }
  void KeepChanged(bool keep) { keep_changed_ = keep; }

  // Calls f(triangle, index of the vertex in it) for each triangle around the vertex.
  template <class F>
  void ForEachAround(int vertex, F f) const;

 private:
  int AddPoint(Point2D point);
  int NewTriangle(const Triangle& triangle);
  void SetNeighbour(int triangle, int old_neighbour, int new_neighbour);
  int IndexOfNeighbour(int triangle, int neighbour) const;
  void SplitTriangle(int triangle, int vertex);
  void SplitEdgeAt(Edge edge, int vertex);
  // Flips the edges opposite the vertex, and further ones, until each is Delaunay.
  void Legalize(std::initializer_list<Edge> edges);
  void Changed(int triangle) {
    if (keep_changed_) changed_.push_back(triangle);
  }
  void Flip(Edge edge);
  bool CanFlip(Edge edge) const;
  // Makes the way from a straight to the first vertex on it or to b; returns that vertex.
  int HoldStretch(int a, int b);
  void HoldEdge(Edge edge);
  void MarkRegionsWith(const std::vector<bool>& inside_of_region, const std::vector<int>& region);
  std::vector<int> Regions(int& count) const;

  std::vector<Point2D> points_;
  std::vector<int> vertex_triangle_;
  std::vector<Triangle> triangles_;
  std::vector<int> changed_;
  bool keep_changed_ = false;
  std::vector<Edge> pending_;  // of Legalize
  int last_ = 0;
};

template <class F>
void Triangulation::ForEachAround(int vertex, F f) const {
  const int first = vertex_triangle_[vertex];
  int triangle = first;
  // Counter-clockwise until back at the first, or to the box; then clockwise from the first.
  do {
    const Triangle& t = triangles_[triangle];
    const int k = t.corners[0] == vertex ? 0 : t.corners[1] == vertex ? 1 : 2;
    f(triangle, k);
    triangle = t.neighbours[(k + 1) % 3];
  } while (triangle >= 0 && triangle != first);
  if (triangle == first) return;
  triangle = first;
  while (true) {
    const Triangle& t = triangles_[triangle];
    const int k = t.corners[0] == vertex ? 0 : t.corners[1] == vertex ? 1 : 2;
    triangle = t.neighbours[(k + 2) % 3];
    if (triangle < 0) return;
    const Triangle& next = triangles_[triangle];
    f(triangle, next.corners[0] == vertex ? 0 : next.corners[1] == vertex ? 1 : 2);
  }
}

template <class InsidePredicate>
void Triangulation::MarkRegions(InsidePredicate inside) {
  int count = 0;
  const std::vector<int> region = Regions(count);
  std::vector<int> largest(count, -1);
  std::vector<double> area(count, -1);
  std::vector<bool> reaches_box(count, false);
  for (int t = 0; t < TriangleCount(); ++t) {
    const auto p = CornersOf(t);
    const double a = Cross2(p[1] - p[0], p[2] - p[0]);
    if (a > area[region[t]]) area[region[t]] = a, largest[region[t]] = t;
    for (int corner : triangles_[t].corners) {
      if (IsBoxVertex(corner)) reaches_box[region[t]] = true;
    }
  }
  std::vector<bool> inside_of_region(count, false);
  for (int r = 0; r < count; ++r) {
    if (reaches_box[r] || largest[r] < 0) continue;
    const auto p = CornersOf(largest[r]);
    inside_of_region[r] = inside((p[0] + p[1] + p[2]) / 3);
  }
  MarkRegionsWith(inside_of_region, region);
}

}  // namespace kalvo
