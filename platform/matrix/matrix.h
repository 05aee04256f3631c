// Small dense square matrices: determinant and linear solve by LU with partial pivoting.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace kalvo {

class Matrix {
 public:
  // A zero matrix of the given order.
  explicit Matrix(int order) : order_(order), values_(static_cast<std::size_t>(order) * order) {}

  int order() const { return order_; }
  double& operator()(int row, int column) { return values_[Index(row, column)]; }
  double operator()(int row, int column) const { return values_[Index(row, column)]; }

  // The matrix without one row and one column.
  Matrix Minor(int row, int column) const;
  // 1 for the matrix of order 0.
  double Determinant() const;
  // The x of A x = right_side; nothing when A is singular.
  std::optional<std::vector<double>> Solve(const std::vector<double>& right_side) const;

 private:
  std::size_t Index(int row, int column) const { return static_cast<std::size_t>(column) * order_ + row; }

  int order_;
  std::vector<double> values_;  // column by column
};

}  // namespace kalvo
