// Elimination and back substitution.
#include "truss/solver/linear_system.h"

#include <algorithm>
#include <cmath>

namespace kalvo::truss {
namespace {

constexpr double kSmallestRelativePivot = 1e-10;

// Row `target` += factor * row `source`, from the given column on.
void AddRow(LinearSystem& system, int target, int source, double factor, int column) {
  // Columns to the left are skipped because elimination has already made them zero in the source
  // row.
  for (int k = column; k < system.size; ++k) system.At(target, k) += factor * system.At(source, k);
  system.rhs[target] += factor * system.rhs[source];
}

// Adding a whole equation, right side included, leaves the solution unchanged. If no later row
// helps, the pivot stays 0 and the caller gives up.
void MendZeroPivot(LinearSystem& system, int i) {
  for (int j = i + 1; j < system.size && system.At(i, i) == 0; ++j) {
    if (system.At(j, i) != 0) AddRow(system, i, j, 1, i);
  }
}

}  // namespace

std::optional<std::vector<double>> SolveLinearSystem(LinearSystem system) {
  const int m = system.size;
  double largest_diagonal = 0;
  // Measured before elimination starts to change the diagonal.
  for (int i = 0; i < m; ++i) largest_diagonal = std::max(largest_diagonal, std::abs(system.At(i, i)));

  for (int i = 0; i < m; ++i) {
    MendZeroPivot(system, i);
    const double pivot = system.At(i, i);
    // Written as a negation so that a NaN pivot is refused too.
    if (!(std::abs(pivot) > kSmallestRelativePivot * largest_diagonal)) return std::nullopt;
    for (int j = i + 1; j < m; ++j) {
      if (system.At(j, i) != 0) AddRow(system, j, i, -system.At(j, i) / pivot, i);
    }
  }

  std::vector<double> x(m);
  // Runs upwards from the last row, since each row needs the unknowns after its own.
  for (int q = m - 1; q >= 0; --q) {
    double known = 0;
    for (int k = q + 1; k < m; ++k) known += system.At(q, k) * x[k];
    x[q] = (system.rhs[q] - known) / system.At(q, q);
  }
  return x;
}

}  // namespace kalvo::truss
