// What a beam is made of and what acts on it. Positions are millimetres from the beam's left end, and
// the values of the enumerations are those stored in archives.
#pragma once

#include <string>

namespace kalvo::beam {

struct Material {
  double strength = 460;  // ultimate, MPa
  double young = 200000;  // MPa
  double density = 7800;  // kg/m^3
  double poisson = 0.25;

  bool operator==(const Material&) const = default;
};

enum class ItemKind {
  kRadialForce = 1,    // N
  kAxialForce = 2,     // N
  kBendingMoment = 3,  // N m
  kTorsionMoment = 4,  // N m
  kInertia = 5,        // kg m^2
  kMass = 6,           // kg
};

// Characters in the name of an item, and in its index.
inline constexpr int kMaxItemNameLength = 9;

// Something applied at one point of the axis. Radial forces and bending moments have a direction, with
// vertical = modulus cos(angle) and horizontal = modulus sin(angle); the other kinds use only the
// modulus, which may be negative.
struct BeamItem {
  ItemKind kind = ItemKind::kRadialForce;
  double position = 0;
  double modulus = 0;
  double angle = 0;  // degrees
  double vertical = 0;
  double horizontal = 0;
  std::string name{};
  std::string index{};

  bool operator==(const BeamItem&) const = default;
};

// Sets a directed item from one of its two forms and derives the other.
void SetItemModulusAndAngle(BeamItem& item, double modulus, double angle);
void SetItemComponents(BeamItem& item, double vertical, double horizontal);

enum class SupportType {
  kNone = 0,  // only while a support is being created
  kHinge = 1,
  kRoller = 2,
  kLink = 3,
  kElastic = 4,
};

struct BeamSupport {
  SupportType type = SupportType::kNone;
  double position = 0;
  double stiffness = 0;  // N/mm, of an elastic support

  bool operator==(const BeamSupport&) const = default;
};

enum class LoadPlane { kVertical = 0, kHorizontal = 1 };

// The intensity, in N/mm, is linear between the two ends.
struct DistributedLoad {
  double x_from = 0;
  double x_to = 0;
  double q_from = 0;
  double q_to = 0;
  LoadPlane plane = LoadPlane::kVertical;

  bool operator==(const DistributedLoad&) const = default;
};

// The same load with x_from <= x_to; each intensity stays with its end.
DistributedLoad WithOrderedEnds(DistributedLoad load);

}  // namespace kalvo::beam
