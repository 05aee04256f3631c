// Searching and summing lists of forces.
#include "core/analysis/loads/forces.h"

#include "core/analysis/section/nearest.h"

namespace kalvo {

// Squared distances put the forces in the same order as distances do, so no root is taken.
std::optional<int> FindNearestForce(const ForceList& forces, Point2D point) {
  return IndexOfNearest(forces, [&](const Force& force) { return DistanceSquared(force.point, point); });
}

Resultants ForceResultants(const ForceList& normal, const ForceList& tangential, Point2D about) {
  Resultants sum;
  for (const Force& force : normal) {
    const Point2D arm = force.point - about;
    sum.n += force.max_value;
    // With F = (0, 0, N) the product r x F is (y N, -x N, 0), so the height z of a normal force
    // drops out. A force of 10 at arm (2, 3) adds 30 to mx and -20 to my.
    sum.mx += arm.y * force.max_value;
    sum.my -= arm.x * force.max_value;
  }
  for (const Force& force : tangential) {
    const Point2D f = force.max_components;
    sum.qx += f.x;
    sum.qy += f.y;
    // The height is measured from the plane z = 0, where `about` lies, so `force.z` needs no
    // subtraction.
    sum.mx -= force.z * f.y;
    sum.my += force.z * f.x;
    sum.mz += Cross2(force.point - about, f);
  }
  return sum;
}

}  // namespace kalvo
