// The two points that the user places on the viscosity graph, and the curve through them.
#pragma once

#include <optional>
#include <vector>

#include "bearing/model/oil.h"
#include "resources/lisbrok/strings.h"

namespace kalvo::bearing {

struct OilPoint {
  double temperature = 0;
  double viscosity = 0;
};

class OilCurve {
 public:
  OilCurve() = default;
  // Starts with the oil's two points if they define a falling curve, otherwise with none.
  explicit OilCurve(const OilData& oil);

  const std::vector<OilPoint>& Points() const { return points_; }
  bool IsComplete() const { return points_.size() == 2; }
  void Clear() { points_.clear(); }

  // Adds the first or the second point. A second point level with the first or straight above or below it
  // is ignored; one that gives no falling curve is refused with the hint returned.
  std::optional<Str> Place(OilPoint point);

  // For a complete curve. A steep one overflows to infinity far from its points.
  double ViscosityAt(double temperature) const;
  // Writes the points of a complete curve into the oil, the colder one first.
  void StoreInto(OilData& oil) const;

 private:
  std::vector<OilPoint> points_;
};

}  // namespace kalvo::bearing
