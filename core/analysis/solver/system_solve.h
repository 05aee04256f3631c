// The symmetric systems of the meshes, solved by band elimination where the band is narrow and by a sparse
// Cholesky factorisation in a fill-reducing order where it grows wide.
#pragma once

#include <optional>
#include <vector>

#include "core/analysis/solver/band_matrix.h"
#include "platform/matrix/sparse_cholesky.h"

namespace kalvo {

// A symmetric system assembled entry by entry, which stores no band: its unknowns may be numbered in any
// order.
class SymmetricSystem {
 public:
  explicit SymmetricSystem(int order) : right_side(order), values_(order) {}

  int order() const { return std::ssize(right_side); }
  // Adds to the entry (row, column) and so to (column, row): of the two only the one below the diagonal
  // is handed in.
  void Add(int row, int column, double value) {
    if (row >= column) entries_.push_back({row, column, value});
  }
  // Fixes one unknown. Its row keeps only its diagonal, and its column moves to the right side, so that
  // the system stays symmetric.
  void PrescribeValue(int unknown, double value) { values_[unknown] = value; }

  // The entries on and below the diagonal, and the right side, with the prescribed values worked in.
  struct Reduced {
    std::vector<SparseEntry> entries;
    Vector right_side;
  };
  Reduced Reduce() const;

  Vector right_side;

 private:
  std::vector<SparseEntry> entries_;
  std::vector<std::optional<double>> values_;
};

// Whether the band elimination of a mesh's system of `order` unknowns, whose `nonzeros` entries lie within
// `half_bandwidth` of the diagonal, is faster than its sparse factorisation.
bool PrefersBandElimination(int order, int half_bandwidth, double nonzeros);

// The largest row - column of the entries on and below the diagonal.
int HalfBandwidth(const std::vector<SparseEntry>& entries);

// The band matrix of a symmetric one given by its entries on and below the diagonal.
BandMatrix BandMatrixOf(int order, const std::vector<SparseEntry>& entries);

// The x of A x = b for each right side, A symmetric and given by its entries, of which those above the
// diagonal are not read; by the solver that its size prefers. Nothing when a pivot is zero or a solution
// not finite.
std::optional<std::vector<Vector>> SolveBySize(int order, const std::vector<SparseEntry>& entries,
                                               std::vector<Vector> right_sides, SolveProgress progress);
std::optional<Vector> SolveBySize(const SymmetricSystem& system, SolveProgress progress);

}  // namespace kalvo
