// Points and vectors of the drawing plane: millimetres, x to the right, y upwards.
#pragma once

#include <cmath>

namespace kalvo {

// A point or a vector. Equality is exact.
struct Point2D {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Point2D, Point2D) = default;
};

constexpr Point2D operator+(Point2D a, Point2D b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point2D operator-(Point2D a, Point2D b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point2D operator-(Point2D a) { return {-a.x, -a.y}; }
constexpr Point2D operator*(Point2D a, double k) { return {a.x * k, a.y * k}; }
constexpr Point2D operator*(double k, Point2D a) { return a * k; }
constexpr Point2D operator/(Point2D a, double k) { return {a.x / k, a.y / k}; }
constexpr Point2D& operator+=(Point2D& a, Point2D b) { return a = a + b; }
constexpr Point2D& operator-=(Point2D& a, Point2D b) { return a = a - b; }

constexpr double Dot2(Point2D a, Point2D b) { return a.x * b.x + a.y * b.y; }

// Positive when b lies counter-clockwise from a.
constexpr double Cross2(Point2D a, Point2D b) { return a.x * b.y - b.x * a.y; }

constexpr bool IsNull(Point2D v) { return v == Point2D{}; }
constexpr Point2D Midpoint(Point2D a, Point2D b) { return (a + b) / 2; }
constexpr double DistanceSquared(Point2D a, Point2D b) { return Dot2(a - b, a - b); }

// The reflection in the line y = x: it lets one routine serve both axes.
constexpr Point2D SwapAxes(Point2D p) { return {p.y, p.x}; }

inline bool IsFinite(Point2D p) { return std::isfinite(p.x) && std::isfinite(p.y); }

inline double Length(Point2D v) { return std::sqrt(Dot2(v, v)); }
inline double Distance(Point2D a, Point2D b) { return Length(a - b); }

// The unit vector along v; a vector of no length is returned as it is.
inline Point2D Normalize2(Point2D v) {
  const double length = Length(v);
  return length == 0 ? v : v / length;
}

// The unit vector perpendicular to v on its left; null for the null vector.
inline Point2D UnitNormal(Point2D v) { return Normalize2({0 - v.y, v.x}); }

// The components of v in axes turned counter-clockwise by the angle.
inline Point2D RotateToAxes(double angle, Point2D v) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

}  // namespace kalvo
