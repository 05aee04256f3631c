// Shape functions and the assembly of the Laplace matrix.
#include "core/analysis/solver/linear_triangle.h"

#include <algorithm>

namespace kalvo {

LinearTriangle::LinearTriangle(const TriangleCorners& corners) : area(TriangleArea(corners)) {
  const double twice_signed_area = 2 * SignedArea(corners);
  for (int i = 0; i < 3; ++i) {
    const Point2D opposite = corners[(i + 2) % 3] - corners[(i + 1) % 3];
    // The side opposite corner i, turned a quarter and divided by twice the signed area, so the
    // triangle's area must not be zero. For corners (0, 0), (1, 0), (0, 1) and i = 0 the side is
    // (-1, 1) and the gradient (-1, -1), that of 1 - x - y.
    shape_gradients[i] = Point2D{-opposite.y, opposite.x} / twice_signed_area;
  }
}

SymmetricSystem AssembleLaplaceMatrix(const Mesh& mesh) {
  SymmetricSystem system(std::ssize(mesh.nodes));
  for (const MeshTriangle& triangle : mesh.triangles) {
    const auto [area, gradients] = LinearTriangle(mesh.Corners(triangle));
    for (int p = 0; p < 3; ++p) {
      for (int q = 0; q < 3; ++q) {
        // Both gradients are constant over the triangle, so the integral is their product times
        // the area. All nine pairs are handed in, and Add drops those above the diagonal.
        system.Add(triangle[p], triangle[q], Dot2(gradients[p], gradients[q]) * area);
      }
    }
  }
  return system;
}

Vector ElementMeanValues(const Mesh& mesh, const Vector& nodal) {
  Vector means;
  means.reserve(mesh.triangles.size());
  for (const auto& [a, b, c] : mesh.triangles) means.push_back((nodal[a] + nodal[b] + nodal[c]) / 3);
  return means;
}

std::optional<double> InterpolateNodalValues(const Mesh& mesh, const Vector& nodal, Point2D point) {
  for (const MeshTriangle& triangle : mesh.triangles) {
    const TriangleCorners corners = mesh.Corners(triangle);
    const double whole = SignedArea(corners);
    if (whole == 0) continue;
    // The shares of the corners, each the area of the triangle that the point makes with the opposite side.
    std::array<double, 3> shares;
    for (int i = 0; i < 3; ++i) {
      TriangleCorners part = corners;
      part[i] = point;
      // Divided by the signed whole, a share is negative when the point lies beyond that side,
      // whichever way the corners run.
      shares[i] = SignedArea(part) / whole;
    }
    if (!std::ranges::all_of(shares, [](double share) { return share >= 0; })) continue;
    const auto [a, b, c] = triangle;
    return (shares[0] * nodal[a] + shares[1] * nodal[b] + shares[2] * nodal[c]) /
           (shares[0] + shares[1] + shares[2]);
  }
  return std::nullopt;
}

}  // namespace kalvo
