// The internal forces that load a cross-section.
#pragma once

namespace kalvo {

// Newtons and N mm; the moments are taken about the centroid, z is the axis of the bar.
struct Resultants {
  double n = 0;
  double qx = 0;
  double qy = 0;
  double mx = 0;
  double my = 0;
  double mz = 0;

  bool operator==(const Resultants&) const = default;
};

}  // namespace kalvo
