// Sparse symmetric systems, solved by a Cholesky factorisation L D L^T in a fill-reducing order.
#pragma once

#include <optional>
#include <vector>

namespace kalvo {

// One entry of a matrix; entries at the same place add up.
struct SparseEntry {
  int row;
  int column;
  double value;
};

// The x of A x = b for each right side b, with A symmetric of the given order and given by its entries;
// only those on and below the diagonal are read. The unknowns are renumbered by approximate minimum degree
// to keep the factor sparse. Nothing when a pivot is zero or a solution is not finite: A is expected to be
// positive definite, and a nearly singular A is not noticed.
std::optional<std::vector<std::vector<double>>> SolveSparseSymmetric(
    int order, const std::vector<SparseEntry>& entries, std::vector<std::vector<double>> right_sides);

}  // namespace kalvo
