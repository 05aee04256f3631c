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

// The span of one constant that the material dialog accepts, and so all that a stored beam may hold.
struct MaterialRange {
  double Material::*value;
  double lowest;
  double highest;

  constexpr bool Admits(double x) const { return x >= lowest && x <= highest; }  // never NaN
};

inline constexpr MaterialRange kStrengthRange{&Material::strength, 5, 2000};
inline constexpr MaterialRange kYoungRange{&Material::young, 1000, 300000};
inline constexpr MaterialRange kPoissonRange{&Material::poisson, 0.1, 0.5};
inline constexpr MaterialRange kDensityRange{&Material::density, 500, 12000};
inline constexpr MaterialRange kMaterialRanges[] = {kStrengthRange, kYoungRange, kPoissonRange,
                                                    kDensityRange};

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
// modulus, whose sign gives an axial force or a torsion moment its direction.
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

// An item acts only with a finite modulus other than 0, and a mass or a disc weighs only with one above 0:
// a negative one would move the natural frequencies to figures that belong to no shaft. Its dialog takes
// no other.
bool HasItemValue(const BeamItem& item);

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

// An elastic support needs a stiffness above 0: a negative one would lower the natural frequencies, or
// drop the lowest from the list, for a support that cannot be built. The others ignore theirs.
bool HasSupportStiffness(const BeamSupport& support);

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

// What the load dialog asks of a load, beside ends on the beam: some intensity, and two distinct ends.
bool HasLoadIntensity(const DistributedLoad& load);
bool HasLoadSpan(const DistributedLoad& load);

// The same load with x_from <= x_to; each intensity stays with its end.
DistributedLoad WithOrderedEnds(DistributedLoad load);

}  // namespace kalvo::beam
