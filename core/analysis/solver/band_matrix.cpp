// Gauss elimination inside the band.
#include "core/analysis/solver/band_matrix.h"

#include <cmath>
#include <utility>

#include "core/analysis/section/value_range.h"

namespace kalvo {
namespace {

void SubtractMultiple(double* __restrict target, const double* __restrict source, double factor, int count) {
  for (int j = 0; j < count; ++j) target[j] -= source[j] * factor;
}

// Row `target` loses `factor` times row `source`, over `count` columns from `column` on.
void SubtractRow(BandMatrix& a, std::vector<Vector>& right_sides, int target, int source, double factor,
                 int column, int count) {
  SubtractMultiple(&a(target, column), &a(source, column), factor, count);
  for (Vector& right : right_sides) right[target] -= right[source] * factor;
}

// Adds the first later row that has an entry in column k and none beyond the band of row k.
bool RepairPivot(BandMatrix& a, std::vector<Vector>& right_sides, int k) {
  for (int i = k + 1; i <= a.Last(k); ++i) {
    bool fits = a(i, k) != 0;
    for (int j = a.Last(k) + 1; j <= a.Last(i); ++j) fits = fits && a(i, j) == 0;
    if (!fits) continue;
    SubtractRow(a, right_sides, k, i, -1, k, a.Last(k) - k + 1);
    return true;
  }
  return false;
}

bool IsSymmetric(const BandMatrix& a) {
  for (int i = 0; i < a.size(); ++i) {
    for (int j = i + 1; j <= a.Last(i); ++j) {
      if (a(i, j) != a(j, i)) return false;
    }
  }
  return true;
}

// Brings the entries below the diagonal of the rows from k on up to date with those above it.
void MirrorUpperTriangle(BandMatrix& a, int k) {
  for (int i = k; i < a.size(); ++i) {
    for (int j = std::max(k, a.First(i)); j < i; ++j) a(i, j) = a(j, i);
  }
}

// Leaves the upper triangle; the entries below the diagonal are not cleared, only never read again. While
// the rows still to be eliminated form a symmetric matrix, only its upper triangle is worked on, which
// halves the work; a repaired pivot breaks the symmetry.
bool Eliminate(BandMatrix& a, std::vector<Vector>& right_sides, SolveProgress report) {
  const int n = a.size();
  bool symmetric = IsSymmetric(a);
  for (int k = 0; k < n; ++k) {
    if (a(k, k) == 0) {
      if (std::exchange(symmetric, false)) MirrorUpperTriangle(a, k);
      if (!RepairPivot(a, right_sides, k)) return false;
    }
    if (k == n - 1) break;

    // The band is as wide as the widest place of the mesh needs; most rows end sooner.
    int last = a.Last(k);
    while (last > k + 1 && a(k, last) == 0) --last;
    const double inverse = 1 / a(k, k);
    if (symmetric) {
      for (int i = k + 1; i <= last; ++i) {
        if (a(k, i) != 0) SubtractRow(a, right_sides, i, k, a(k, i) * inverse, i, last - i + 1);
      }
    } else {
      for (int i = k + 1; i <= a.Last(k); ++i) {
        if (a(i, k) != 0) SubtractRow(a, right_sides, i, k, a(i, k) * inverse, k + 1, last - k);
      }
    }
    report.progress.SetPercent(50 + std::lround((report.last_percent - 50.0) * k / (n - 1)));
  }
  return true;
}

void SubstituteBack(const BandMatrix& a, Vector& x) {
  for (int i = a.size() - 1; i >= 0; --i) {
    double sum = 0;
    for (int j = a.Last(i); j > i; --j) sum += a(i, j) * x[j];
    x[i] = (x[i] - sum) / a(i, i);
  }
}

}  // namespace

std::optional<std::vector<Vector>> SolveBanded(BandMatrix matrix, std::vector<Vector> right_sides,
                                               SolveProgress progress) {
  if (!Eliminate(matrix, right_sides, progress)) return std::nullopt;
  for (Vector& x : right_sides) {
    SubstituteBack(matrix, x);
    if (!AllFinite(x)) return std::nullopt;
  }
  return right_sides;
}

std::optional<Vector> SolveBanded(BandSystem system, SolveProgress progress) {
  auto solutions = SolveBanded(std::move(system.matrix), {std::move(system.right_side)}, progress);
  if (!solutions) return std::nullopt;
  return std::move(solutions->front());
}

}  // namespace kalvo
