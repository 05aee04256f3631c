// Conversions between the forms in which items and loads may be given.
#include "beam/model/records.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace kalvo::beam {
namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// cos(90 degrees) is not exactly 0, and a stray component would be drawn as an arrow.
double WithoutNoise(double component) { return std::abs(component) < 1e-5 ? 0 : component; }

// A mass or a disc only weighs: its modulus is a size, not a direction.
bool IsInertial(ItemKind kind) { return kind == ItemKind::kMass || kind == ItemKind::kInertia; }

}  // namespace

bool HasItemValue(const BeamItem& item) {
  return std::isfinite(item.modulus) && (IsInertial(item.kind) ? item.modulus > 0 : item.modulus != 0);
}

bool HasSupportStiffness(const BeamSupport& support) {
  return support.type != SupportType::kElastic || support.stiffness > 0;
}

bool HasLoadIntensity(const DistributedLoad& load) { return load.q_from != 0 || load.q_to != 0; }

bool HasLoadSpan(const DistributedLoad& load) { return load.x_from != load.x_to; }

void SetItemModulusAndAngle(BeamItem& item, double modulus, double angle) {
  item.modulus = modulus;
  item.angle = angle;
  item.vertical = WithoutNoise(modulus * std::cos(angle / kDegreesPerRadian));
  item.horizontal = WithoutNoise(modulus * std::sin(angle / kDegreesPerRadian));
}

void SetItemComponents(BeamItem& item, double vertical, double horizontal) {
  item.vertical = vertical;
  item.horizontal = horizontal;
  item.modulus = std::hypot(vertical, horizontal);
  if (horizontal != 0) {
    item.angle = std::atan2(horizontal, vertical) * kDegreesPerRadian;
  } else {
    item.angle = vertical < 0 ? 180 : 0;
  }
}

DistributedLoad WithOrderedEnds(DistributedLoad load) {
  if (load.x_from > load.x_to) {
    std::swap(load.x_from, load.x_to);
    std::swap(load.q_from, load.q_to);
  }
  return load;
}

}  // namespace kalvo::beam
