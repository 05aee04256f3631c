#include "core/geometry/plane/tridiagonal.h"

#include <cmath>

namespace kalvo {

std::vector<double> SolveTridiagonal(std::span<const TridiagonalRow> rows, std::span<const double> right) {
  // The forward sweep leaves x[i] = p[i] x[i + 1] + q[i], with q kept in x.
  const size_t n = rows.size();
  std::vector<double> p(n);
  std::vector<double> x(n);
  for (size_t i = 0; i < n; ++i) {
    const double denominator = rows[i].diagonal + (i > 0 ? rows[i].lower * p[i - 1] : 0);
    p[i] = -rows[i].upper / denominator;
    x[i] = (right[i] - (i > 0 ? rows[i].lower * x[i - 1] : 0)) / denominator;
  }
  for (size_t i = n; i-- > 1;) x[i - 1] += p[i - 1] * x[i];
  return x;
}

std::vector<double> SolveCyclicTridiagonal(std::span<const TridiagonalRow> rows,
                                           std::span<const double> right) {
  // With the last unknown as a parameter the other rows give x[i] = u[i] last + v[i]; the last row fixes it.
  const size_t m = rows.size() - 1;
  std::vector<double> coupling(m);
  coupling.at(0) -= rows[0].lower;
  coupling.at(m - 1) -= rows[m - 1].upper;
  const std::vector<double> u = SolveTridiagonal(rows.first(m), coupling);
  std::vector<double> x = SolveTridiagonal(rows.first(m), right.first(m));
  const auto [lower, diagonal, upper] = rows[m];
  const double last =
      (right[m] - upper * x.front() - lower * x.back()) / (diagonal + upper * u.front() + lower * u.back());
  for (size_t i = 0; i < m; ++i) x[i] += u[i] * last;
  x.push_back(last);
  return x;
}

bool CheckTridiagonalSolution(std::span<const TridiagonalRow> rows, std::span<const double> right,
                              std::span<const double> x) {
  // Without a floor a row whose right side is 0 would have to hold exactly.
  constexpr double kFloor = 1e-12;
  for (size_t i = 0; i < rows.size(); ++i) {
    const double before = i > 0 ? rows[i].lower * x[i - 1] : 0;
    const double own = rows[i].diagonal * x[i];
    const double after = i + 1 < rows.size() ? rows[i].upper * x[i + 1] : 0;
    const double floor = kFloor * (1 + std::abs(before) + std::abs(own) + std::abs(after));
    if (!(std::abs(before + own + after - right[i]) <= std::abs(right[i]) / 100 + floor)) return false;
  }
  return true;
}

}  // namespace kalvo
