// A field that is linear over a triangle, and the Laplace equation on a mesh of such triangles.
#pragma once

#include <optional>

#include "core/analysis/mesh/mesh.h"
#include "core/analysis/solver/system_solve.h"

namespace kalvo {

struct LinearTriangle {
  explicit LinearTriangle(const TriangleCorners& corners);

  // Of the field with these values at the corners.
  Point2D Gradient(double first, double second, double third) const {
    return shape_gradients[0] * first + shape_gradients[1] * second + shape_gradients[2] * third;
  }

  double area;
  // Of the function that is 1 at one corner and 0 at the others; the same for either sense of rotation.
  std::array<Point2D, 3> shape_gradients;
};

// K(i, j) = integral of grad N_i . grad N_j, with a right side of zeros.
SymmetricSystem AssembleLaplaceMatrix(const Mesh& mesh);

// The mean of the nodal values, by triangle.
Vector ElementMeanValues(const Mesh& mesh, const Vector& nodal);

// The field of the nodal values at a point, linear over the first triangle that holds the point (on its
// sides too); nothing where no triangle does.
std::optional<double> InterpolateNodalValues(const Mesh& mesh, const Vector& nodal, Point2D point);

}  // namespace kalvo
