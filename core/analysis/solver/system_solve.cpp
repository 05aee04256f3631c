// The choice between the two solvers, and the moves of a system from the one's storage to the other's.
#include "core/analysis/solver/system_solve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kalvo {
namespace {

// What a product of the sparse factorisation costs against one of the band elimination, measured on the
// heat systems of plates of 3,000 to 25,000 nodes.
constexpr double kSparseCostFactor = 36;

// The entries on and below the diagonal; nothing when the matrix is not symmetric.
std::optional<std::vector<SparseEntry>> LowerEntries(const BandMatrix& matrix) {
  std::vector<SparseEntry> entries;
  for (int i = 0; i < matrix.size(); ++i) {
    for (int j = matrix.First(i); j <= i; ++j) {
      if (matrix(i, j) != matrix(j, i)) return std::nullopt;
      if (matrix(i, j) != 0) entries.push_back({i, j, matrix(i, j)});
    }
  }
  return entries;
}

std::optional<std::vector<Vector>> SolveSparse(int order, const std::vector<SparseEntry>& entries,
                                               std::vector<Vector> right_sides, SolveProgress progress) {
  auto solutions = SolveSparseSymmetric(order, entries, std::move(right_sides));
  progress.progress.SetPercent(progress.last_percent);
  return solutions;
}

}  // namespace

bool PrefersBandElimination(int order, int half_bandwidth, double nonzeros) {
  // The elimination takes about n b^2 / 2 products. The factorisation of a plane mesh's system in minimum
  // degree order takes some (nodes x unknowns per node^2)^1.5 of them, nonzeros / 7 standing for the
  // bracket: a node of such a mesh has about six neighbours.
  const double band_work = 0.5 * order * double(half_bandwidth) * half_bandwidth;
  const double sparse_work = kSparseCostFactor * std::pow(nonzeros / 7, 1.5);
  return band_work <= sparse_work;
}

int HalfBandwidth(const std::vector<SparseEntry>& entries) {
  int half_bandwidth = 0;
  for (const SparseEntry& entry : entries) {
    if (entry.row >= entry.column) half_bandwidth = std::max(half_bandwidth, entry.row - entry.column);
  }
  return half_bandwidth;
}

std::optional<std::vector<Vector>> SolveBySize(BandMatrix matrix, std::vector<Vector> right_sides,
                                               SolveProgress progress) {
  if (const auto entries = LowerEntries(matrix)) {
    const double nonzeros = 2.0 * double(entries->size()) - matrix.size();
    if (!PrefersBandElimination(matrix.size(), matrix.HalfBandwidth(), nonzeros)) {
      return SolveSparse(matrix.size(), *entries, std::move(right_sides), progress);
    }
  }
  return SolveBanded(std::move(matrix), std::move(right_sides), progress);
}

std::optional<Vector> SolveBySize(BandSystem system, SolveProgress progress) {
  auto solutions = SolveBySize(std::move(system.matrix), {std::move(system.right_side)}, progress);
  if (!solutions) return std::nullopt;
  return std::move(solutions->front());
}

std::optional<std::vector<Vector>> SolveBySize(int order, const std::vector<SparseEntry>& entries,
                                               std::vector<Vector> right_sides, SolveProgress progress) {
  // Entries at one place count once among the nonzeros, so twice the entries below the diagonal are more:
  // a band too wide even for them goes to the sparse factorisation without being stored.
  const int half_bandwidth = HalfBandwidth(entries);
  const double at_most =
      2.0 * double(std::ranges::count_if(entries,
                                         [](const SparseEntry& entry) { return entry.row > entry.column; })) +
      order;
  if (!PrefersBandElimination(order, half_bandwidth, at_most)) {
    return SolveSparse(order, entries, std::move(right_sides), progress);
  }
  BandMatrix matrix(order, half_bandwidth);
  for (const auto& [row, column, value] : entries) {
    if (row < column) continue;
    matrix(row, column) += value;
    if (row != column) matrix(column, row) += value;
  }
  return SolveBySize(std::move(matrix), std::move(right_sides), progress);
}

}  // namespace kalvo
