// Linear systems whose entries lie near the diagonal, and their solution by Gauss elimination.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/system/progress.h"

namespace kalvo {

// Where an elimination reports: it moves the bar from 50 per cent to `last_percent`.
struct SolveProgress {
  Progress& progress;
  int last_percent = 100;
};

// A square matrix, zero at first, that stores the entries with |row - column| <= half bandwidth + 1. The
// assembly needs only the half bandwidth; the column more on each side lets a zero pivot take in the next
// row whole.
class BandMatrix {
 public:
  BandMatrix(int size, int half_bandwidth)
      : size_(size), half_(half_bandwidth + 1), entries_(std::size_t(size) * (2 * half_ + 1)) {}

  int size() const { return size_; }
  int HalfBandwidth() const { return half_ - 1; }
  // The columns of row i inside the band, which are also the rows of column i.
  int First(int i) const { return std::max(0, i - half_); }
  int Last(int i) const { return std::min(size_ - 1, i + half_); }

  // For an entry inside the band. The entries of a row follow each other in memory.
  double& operator()(int row, int column) { return entries_[BandIndex(row, column)]; }
  double operator()(int row, int column) const { return entries_[BandIndex(row, column)]; }

 private:
  std::size_t BandIndex(int row, int column) const { return std::size_t(row) * 2 * half_ + half_ + column; }

  int size_;
  int half_;
  std::vector<double> entries_;
};

using Vector = std::vector<double>;

struct BandSystem {
  BandSystem(int size, int half_bandwidth) : matrix(size, half_bandwidth), right_side(size) {}

  BandMatrix matrix;
  Vector right_side;
};

// Eliminates in natural order, without pivoting; a zero pivot is repaired by adding a later row. Nothing
// when that fails or the solution is not finite. A nearly singular system is not noticed.
std::optional<Vector> SolveBanded(BandSystem system, SolveProgress progress);

// The same for several right sides.
std::optional<std::vector<Vector>> SolveBanded(BandMatrix matrix, std::vector<Vector> right_sides,
                                               SolveProgress progress);

}  // namespace kalvo
