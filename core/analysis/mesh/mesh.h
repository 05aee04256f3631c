// A mesh of linear triangles with the results of the last calculation on it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/geometry/plane/point.h"

namespace kalvo {

// The marker of a node: inner contour k has kFirstHoleMarker + k.
inline constexpr int kInteriorMarker = 0;
inline constexpr int kOuterMarker = 1;
inline constexpr int kFirstHoleMarker = 2;

struct MeshNode {
  Point2D point;
  int marker = kInteriorMarker;

  bool OnContour() const { return marker != kInteriorMarker; }
  bool operator==(const MeshNode&) const = default;
};

// Node indices, in either sense of rotation.
using MeshTriangle = std::array<int, 3>;
using TriangleCorners = std::array<Point2D, 3>;

// A result array that the task does not give is empty.
struct Mesh {
  std::vector<MeshNode> nodes;
  std::vector<MeshTriangle> triangles;
  std::vector<double> element_values;  // per triangle: equivalent stress or mean temperature
  std::vector<double> shear_x;         // per triangle, from torsion
  std::vector<double> shear_y;
  // Plane stress: sigma_x, sigma_y, tau_xy per triangle. Heat: the temperature per node.
  std::vector<double> task_array;
  std::vector<Point2D> displacements;  // per node, from plane stress
  double largest_displacement = 0;
  // The limits on the counts made the cells near some small feature coarser than it asks for, so that the
  // values there come out low. A file does not keep it, and two meshes are equal whatever it says.
  bool coarse = false;

  TriangleCorners Corners(const MeshTriangle& triangle) const {
    return {nodes[triangle[0]].point, nodes[triangle[1]].point, nodes[triangle[2]].point};
  }
  bool operator==(const Mesh& other) const {
    return nodes == other.nodes && triangles == other.triangles && element_values == other.element_values &&
           shear_x == other.shear_x && shear_y == other.shear_y && task_array == other.task_array &&
           displacements == other.displacements && largest_displacement == other.largest_displacement;
  }
};

inline void FreeMesh(Mesh& mesh) { mesh = {}; }

// Positive when the corners run counter-clockwise.
inline double SignedArea(const TriangleCorners& p) { return Cross2(p[1] - p[0], p[2] - p[0]) / 2; }
inline double TriangleArea(const TriangleCorners& p) { return std::abs(SignedArea(p)); }

// Whether both ends of an edge lie on outer contours, or both on inner ones.
inline bool IsContourEdge(const MeshNode& a, const MeshNode& b) {
  return a.OnContour() && b.OnContour() && (a.marker == kOuterMarker) == (b.marker == kOuterMarker);
}

// The largest difference between two node indices of one triangle.
int MeshHalfBandwidth(const Mesh& mesh);

// Both give the first of several, and nothing when there is none.
std::optional<int> FindNearestNode(const std::vector<MeshNode>& nodes, Point2D point);
std::optional<int> FindTriangleWithNode(const Mesh& mesh, int node);

}  // namespace kalvo
