// The sparse factorisation, on Eigen's simplicial L D L^T with its approximate minimum degree ordering.
#include "platform/matrix/sparse_cholesky.h"

#include <Eigen/SparseCholesky>

namespace kalvo {

std::optional<std::vector<std::vector<double>>> SolveSparseSymmetric(
    int order, const std::vector<SparseEntry>& entries, std::vector<std::vector<double>> right_sides) {
  std::vector<Eigen::Triplet<double>> lower;
  lower.reserve(entries.size());
  for (const SparseEntry& entry : entries) {
    // Of a pair such as (5, 2) and (2, 5) only the first is kept, so a caller must give each value
    // on or below the diagonal.
    if (entry.row >= entry.column) lower.emplace_back(entry.row, entry.column, entry.value);
  }
  Eigen::SparseMatrix<double> matrix(order, order);
  // Triplets at the same place are summed here.
  matrix.setFromTriplets(lower.begin(), lower.end());
  const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>> factors(
      matrix);
  if (factors.info() != Eigen::Success || (factors.vectorD().array() == 0).any()) return std::nullopt;
  for (std::vector<double>& right_side : right_sides) {
    // One right side of the wrong length, or one bad solution, withholds the results of all.
    if (right_side.size() != static_cast<std::size_t>(order)) return std::nullopt;
    Eigen::Map<Eigen::VectorXd> x(right_side.data(), order);
    // x maps the right side's own storage, so eval() finishes the solution in a temporary before
    // the input is overwritten.
    x = factors.solve(x).eval();
    if (!x.allFinite()) return std::nullopt;
  }
  return right_sides;
}

}  // namespace kalvo
