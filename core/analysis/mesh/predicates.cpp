// Shewchuk's filtered predicates: the plain formula where its error bound settles the sign, exact
// expansions of the products where it does not.
#include "core/analysis/mesh/predicates.h"

#include <cmath>

namespace kalvo {
namespace {

// The bound of the formula's rounding error, in units of the sum of the magnitudes of its terms.
constexpr double kOrientationBound = 3.3306690738754716e-16;
// Well above the formula's own bound: points this near a circle are taken to lie on it.
constexpr double kInCircleBound = 1e-13;

// a + b = sum + error exactly, with |error| at most half an ulp of the sum.
void TwoSum(double a, double b, double& sum, double& error) {
  sum = a + b;
  const double b_part = sum - a;
  const double a_part = sum - b_part;
  error = (a - a_part) + (b - b_part);
}

void TwoProduct(double a, double b, double& product, double& error) {
  product = a * b;
  error = std::fma(a, b, -product);
}

// Adds b to the n components of an expansion, which do not overlap and grow in magnitude; returns n + 1.
int Grow(double* expansion, int n, double b) {
  double carry = b;
  for (int i = 0; i < n; ++i) {
    double sum = 0;
    TwoSum(carry, expansion[i], sum, expansion[i]);
    carry = sum;
  }
  expansion[n] = carry;
  return n + 1;
}

int SignOf(const double* expansion, int n) {
  for (int i = n - 1; i >= 0; --i) {
    if (expansion[i] != 0) return expansion[i] > 0 ? 1 : -1;
  }
  return 0;
}

// ax by - ax cy - cx by - ay bx + ay cx + cy bx, each product split into its rounded value and its error.
int ExactOrientation(Point2D a, Point2D b, Point2D c) {
  const double factors[6][2] = {{a.x, b.y}, {-a.x, c.y}, {-c.x, b.y}, {-a.y, b.x}, {a.y, c.x}, {c.y, b.x}};
  double expansion[12];
  int n = 0;
  for (const auto& [p, q] : factors) {
    double product = 0, error = 0;
    TwoProduct(p, q, product, error);
    n = Grow(expansion, n, error);
    n = Grow(expansion, n, product);
  }
  return SignOf(expansion, n);
}

// Whether p - c came out exact, as it does for points of a lattice of binary fractions of a cell and for
// points near each other: then the determinant is the difference of the two products alone.
bool DifferencesExact(Point2D p, Point2D c, double dx, double dy) {
  double rounded = 0, error = 0;
  TwoSum(p.x, -c.x, rounded, error);
  if (rounded != dx || error != 0) return false;
  TwoSum(p.y, -c.y, rounded, error);
  return rounded == dy && error == 0;
}

// The sign of p q - r s, exactly.
int ExactDifference(double p, double q, double r, double s) {
  double expansion[4];
  int n = 0;
  double product = 0, error = 0;
  TwoProduct(p, q, product, error);
  n = Grow(expansion, n, error);
  n = Grow(expansion, n, product);
  TwoProduct(-r, s, product, error);
  n = Grow(expansion, n, error);
  n = Grow(expansion, n, product);
  return SignOf(expansion, n);
}

}  // namespace

int Orientation(Point2D a, Point2D b, Point2D c) {
  const double acx = a.x - c.x, bcy = b.y - c.y, acy = a.y - c.y, bcx = b.x - c.x;
  const double left = acx * bcy;
  const double right = acy * bcx;
  const double determinant = left - right;
  const double bound = kOrientationBound * (std::abs(left) + std::abs(right));
  if (determinant > bound) return 1;
  if (determinant < -bound) return -1;
  return DifferencesExact(a, c, acx, acy) && DifferencesExact(b, c, bcx, bcy)
             ? ExactDifference(acx, bcy, acy, bcx)
             : ExactOrientation(a, b, c);
}

int InCircle(Point2D a, Point2D b, Point2D c, Point2D d) {
  const double adx = a.x - d.x, ady = a.y - d.y;
  const double bdx = b.x - d.x, bdy = b.y - d.y;
  const double cdx = c.x - d.x, cdy = c.y - d.y;
  const double a_lift = adx * adx + ady * ady;
  const double b_lift = bdx * bdx + bdy * bdy;
  const double c_lift = cdx * cdx + cdy * cdy;
  const double determinant =
      a_lift * (bdx * cdy - cdx * bdy) + b_lift * (cdx * ady - adx * cdy) + c_lift * (adx * bdy - bdx * ady);
  const double permanent = a_lift * (std::abs(bdx * cdy) + std::abs(cdx * bdy)) +
                           b_lift * (std::abs(cdx * ady) + std::abs(adx * cdy)) +
                           c_lift * (std::abs(adx * bdy) + std::abs(bdx * ady));
  const double bound = kInCircleBound * permanent;
  if (determinant > bound) return 1;
  if (determinant < -bound) return -1;
  return 0;
}

}  // namespace kalvo
