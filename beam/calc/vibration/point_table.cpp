/*
 * Turns the sign changes between neighbouring samples into roots. FindRoots builds one spline over
 * the whole table, then walks the points, and RefineRoot bisects the cubic of an interval whose
 * ends differ in sign. The samples alone decide how many roots there are; the spline only places
 * them within their intervals.
 */
#include "beam/calc/vibration/point_table.h"

#include <algorithm>

#include "core/geometry/plane/tridiagonal.h"
#include "platform/system/files.h"
#include "platform/system/text.h"

namespace kalvo::beam {
namespace {

// Narrows the fraction to 2^-50, about 1e-15, near the resolution of a double.
constexpr int kBisections = 50;

// The cubic between two points with the second derivatives m0 and m1, at the fraction t of the way.
double SplineValue(Point2D p0, Point2D p1, double m0, double m1, double t) {
  const double h = p1.x - p0.x;
  return (1 - t) * p0.y + t * p1.y - (m0 * (2 - t) + m1 * (1 + t)) * h * h * t * (1 - t) / 6;
}

}  // namespace

void PointTable::InsertPoint(double x, double y) {
  points_.insert(std::ranges::upper_bound(points_, x, {}, &Point2D::x), {x, y});
}

std::vector<double> PointTable::BuildSpline() const {
  const std::size_t count = points_.size();
  // The end rows stay 2 m = 0, which makes the spline natural; one or two points have no other
  // rows.
  std::vector<TridiagonalRow> rows(count, {0, 2, 0});
  std::vector<double> right(count);
  for (std::size_t i = 1; i + 1 < count; ++i) {
    const Point2D before = points_[i] - points_[i - 1];
    const Point2D after = points_[i + 1] - points_[i];
    const double weight = before.x / (before.x + after.x);
    rows[i] = {weight, 2, 1 - weight};
    // For (0, 0), (1, 1), (2, 4) this is 6 * (3 - 1) / 2 = 6, a third of which is 2, the second
    // derivative of x^2. Equal abscissas would divide by zero.
    right[i] = 6 * (after.y / after.x - before.y / before.x) / (before.x + after.x);
  }
  // Three points are joined by their parabola.
  if (count == 3) return std::vector<double>(count, right[1] / 3);
  return SolveTridiagonal(rows, right);
}

// The scale of a residual is arbitrary, so only the sign tells where the root is.
double PointTable::RefineRoot(const std::vector<double>& spline, std::size_t i) const {
  const Point2D p0 = points_[i];
  const Point2D p1 = points_[i + 1];
  double low = 0;
  double high = 1;
  for (int step = 0; step < kBisections; ++step) {
    const double t = (low + high) / 2;
    // p0.y is not 0 here, as FindRoots takes such samples itself.
    const bool before_root = (SplineValue(p0, p1, spline[i], spline[i + 1], t) < 0) == (p0.y < 0);
    (before_root ? low : high) = t;
  }
  return p0.x + (p1.x - p0.x) * low;
}

std::vector<double> PointTable::FindRoots(std::size_t max_count) const {
  if (points_.empty()) return {};
  const std::vector<double> spline = BuildSpline();
  std::vector<double> roots;
  for (std::size_t i = 0; i < points_.size() && roots.size() < max_count; ++i) {
    const double y = points_[i].y;
    // The zero before has been reported: -1, 0, 0, 2 gives one root, at the first 0.
    if (i > 0 && points_[i - 1].y == 0) continue;
    if (y == 0) {
      roots.push_back(points_[i].x);
    } else if (i > 0 && (y < 0) != (points_[i - 1].y < 0)) {
      roots.push_back(RefineRoot(spline, i - 1));
    }
  }
  return roots;
}

bool PointTable::WritePointTable(const std::string& path) const {
  if (points_.empty()) return false;
  std::string text = "|   X     |     Y     |\r\n";
  // Six decimals always exceed the minimum width of 4, so columns widen with their values.
  for (const Point2D& point : points_) text += Format("|%4.6lf  | %4.6lf |\r\n", point.x, point.y);
  return ReplaceTextFile(path, text + "|_____________________|\r\n");
}

}  // namespace kalvo::beam
