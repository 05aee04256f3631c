// Point forces on the drawing and their resultants.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/analysis/section/resultants.h"
#include "core/geometry/plane/point.h"

namespace kalvo {

// The numbers of both are stored in files.
enum class ForceKind { kNormal = 0, kTangential = 1 };
enum class ForceInputMode { kComponents = 0, kModulusAndAngle = 1 };

// The sizes of the two texts in a file, their terminators included.
inline constexpr int kForceDesignationSize = 64;
inline constexpr int kForceIndexSize = 16;

// Newtons, millimetres and radians. The calculations use the `max` values; the `min` ones are only stored.
struct Force {
  ForceInputMode input_mode = ForceInputMode::kComponents;
  ForceKind kind = ForceKind::kNormal;
  Point2D point;
  double z = 0;
  double modulus = 0;
  double angle = 0;
  double max_value = 0;  // of a normal force, positive along z
  double min_value = 0;
  Point2D max_components;  // of a tangential force
  Point2D min_components;
  std::string designation;
  std::string index;

  bool operator==(const Force&) const = default;
};

using ForceList = std::vector<Force>;

// The index of the nearest force, however far away; nothing for an empty list.
std::optional<int> FindNearestForce(const ForceList& forces, Point2D point);

// The sums of the forces and of their moments r x F about a point of the plane z = 0.
Resultants ForceResultants(const ForceList& normal, const ForceList& tangential, Point2D about);

}  // namespace kalvo
