// The prescribed values of a system, the choice between the two solvers, and the band of a system that
// goes to the band elimination.
#include "core/analysis/solver/system_solve.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace kalvo {
namespace {

// What a product of the sparse factorisation costs against one of the band elimination, measured on the
// heat systems of plates of 3,000 to 25,000 nodes.
constexpr double kSparseCostFactor = 36;

// The entries on and below the diagonal, row by row, those at one place added up in their order; without
// those that come to zero. Two passes over the entries, and no band.
std::vector<SparseEntry> Compressed(int order, const std::vector<SparseEntry>& entries) {
  std::vector<int> starts(order + 1);
  for (const SparseEntry& entry : entries) {
    if (entry.row >= entry.column) ++starts[entry.row + 1];
  }
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  std::vector<SparseEntry> by_row(starts.back());
  std::vector<int> next(starts.begin(), starts.end() - 1);
  for (const SparseEntry& entry : entries) {
    if (entry.row >= entry.column) by_row[next[entry.row]++] = entry;
  }
  std::vector<SparseEntry> compressed;
  compressed.reserve(by_row.size());
  std::vector<int> place(order, -1);  // of the column's entry in `compressed`, when in the current row
  for (int row = 0; row < order; ++row) {
    const int first = std::ssize(compressed);
    for (int k = starts[row]; k < starts[row + 1]; ++k) {
      int& at = place[by_row[k].column];
      if (at >= first) {
        compressed[at].value += by_row[k].value;
      } else {
        at = std::ssize(compressed);
        compressed.push_back(by_row[k]);
      }
    }
  }
  std::erase_if(compressed, [](const SparseEntry& entry) { return entry.value == 0; });
  return compressed;
}

std::optional<std::vector<Vector>> SolveSparse(int order, const std::vector<SparseEntry>& entries,
                                               std::vector<Vector> right_sides, SolveProgress progress) {
  auto solutions = SolveSparseSymmetric(order, entries, std::move(right_sides));
  progress.progress.SetPercent(progress.last_percent);
  return solutions;
}

}  // namespace

SymmetricSystem::Reduced SymmetricSystem::Reduce() const {
  Reduced reduced{.right_side = right_side};
  Vector& right = reduced.right_side;
  Vector diagonal(order());
  for (const SparseEntry& entry : entries_) {
    const auto& [row, column, value] = entry;
    const std::optional<double>& at_row = values_[row];
    const std::optional<double>& at_column = values_[column];
    if (!at_row && !at_column) {
      reduced.entries.push_back(entry);
    } else if (row == column) {
      diagonal[row] += value;
    } else if (!at_row) {
      right[row] -= value * *at_column;
    } else if (!at_column) {
      right[column] -= value * *at_row;  // the entry (column, row) above the diagonal
    }
  }
  for (int unknown = 0; unknown < order(); ++unknown) {
    if (!values_[unknown]) continue;
    reduced.entries.push_back({unknown, unknown, diagonal[unknown]});
    right[unknown] = diagonal[unknown] * *values_[unknown];
  }
  return reduced;
}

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

BandMatrix BandMatrixOf(int order, const std::vector<SparseEntry>& entries) {
  BandMatrix matrix(order, HalfBandwidth(entries));
  for (const auto& [row, column, value] : entries) {
    if (row < column) continue;
    matrix(row, column) += value;
    if (row != column) matrix(column, row) += value;
  }
  return matrix;
}

std::optional<std::vector<Vector>> SolveBySize(int order, const std::vector<SparseEntry>& entries,
                                               std::vector<Vector> right_sides, SolveProgress progress) {
  const std::vector<SparseEntry> lower = Compressed(order, entries);
  const int half_bandwidth = HalfBandwidth(lower);
  if (!PrefersBandElimination(order, half_bandwidth, 2.0 * double(lower.size()) - order)) {
    return SolveSparse(order, lower, std::move(right_sides), progress);
  }
  return SolveBanded(BandMatrixOf(order, lower), std::move(right_sides), progress);
}

std::optional<Vector> SolveBySize(const SymmetricSystem& system, SolveProgress progress) {
  SymmetricSystem::Reduced reduced = system.Reduce();
  auto solutions = SolveBySize(system.order(), reduced.entries, {std::move(reduced.right_side)}, progress);
  if (!solutions) return std::nullopt;
  return std::move(solutions->front());
}

}  // namespace kalvo
