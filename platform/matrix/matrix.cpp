/*
 * Determinants and linear systems both rest on one LU factorisation, made afresh from the current
 * elements at each call, so a changed element needs no invalidation.
 */
#include "platform/matrix/matrix.h"

#include <Eigen/LU>

namespace kalvo {
namespace {

Eigen::PartialPivLU<Eigen::MatrixXd> Factorize(const std::vector<double>& values, int order) {
  // Map reads the values column by column, Eigen's default order, which Index() must keep to.
  return Eigen::PartialPivLU<Eigen::MatrixXd>(Eigen::MatrixXd::Map(values.data(), order, order));
}

}  // namespace

Matrix Matrix::Minor(int row, int column) const {
  Matrix rest(order_ - 1);
  for (int i = 0; i < rest.order(); ++i) {
    // Indices from the removed one on move up by one: without row 1, row 1 of the result is row 2
    // here.
    for (int j = 0; j < rest.order(); ++j) rest(i, j) = (*this)(i < row ? i : i + 1, j < column ? j : j + 1);
  }
  return rest;
}

double Matrix::Determinant() const { return order_ == 0 ? 1 : Factorize(values_, order_).determinant(); }

std::optional<std::vector<double>> Matrix::Solve(const std::vector<double>& right_side) const {
  if (right_side.size() != static_cast<std::size_t>(order_)) return std::nullopt;
  const auto factors = Factorize(values_, order_);
  // A zero pivot means a singular matrix; tiny pivots pass, and the check for finite values below
  // catches an overflow.
  if ((factors.matrixLU().diagonal().array() == 0).any()) return std::nullopt;
  const Eigen::VectorXd solution = factors.solve(Eigen::VectorXd::Map(right_side.data(), order_));
  if (!solution.allFinite()) return std::nullopt;
  return std::vector<double>(solution.begin(), solution.end());
}

}  // namespace kalvo
