// Conversions between the forms in which items and loads may be given.
#include "beam/model/records.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace kalvo::beam {
namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// cos(90 degrees) is not exactly 0, and a stray component would be drawn as an arrow.
double WithoutNoise(double component) { return std::abs(component) < 1e-5 ? 0 : component; }

}  // namespace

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
