// Samples of a function, interpolated by a natural cubic spline to find its roots.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/geometry/plane/point.h"

namespace kalvo::beam {

class PointTable {
 public:
  // Keeps the points sorted by x. The spline needs their abscissas to differ.
  void InsertPoint(double x, double y);
  const std::vector<Point2D>& points() const { return points_; }

  // The first roots, ascending: one between any two neighbours of opposite sign, and one at a sample (or
  // a run of samples) of exactly 0.
  std::vector<double> FindRoots(std::size_t max_count) const;

  // A text table of the samples; false when there are none or the file cannot be written.
  bool WritePointTable(const std::string& path) const;

 private:
  // The second derivatives at the points.
  std::vector<double> BuildSpline() const;
  // The root between points i and i + 1.
  double RefineRoot(const std::vector<double>& spline, std::size_t i) const;

  std::vector<Point2D> points_;
};

}  // namespace kalvo::beam
