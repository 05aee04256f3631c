// Dense linear equations, solved by Gaussian elimination without row exchanges.
#pragma once

#include <optional>
#include <vector>

namespace kalvo::truss {

// A x = b, all zero at first.
struct LinearSystem {
  explicit LinearSystem(int unknowns) : size(unknowns), matrix(unknowns * unknowns), rhs(unknowns) {}

  double& At(int row, int column) { return matrix[row * size + column]; }

  int size;
  std::vector<double> matrix;  // row by row
  std::vector<double> rhs;
};

// A pivot of exactly 0 has the first later row that can mend it added to its row. The system counts
// as singular, and gives no solution, unless every pivot then exceeds 1e-10 of the largest diagonal
// element: rounding leaves a mechanism with a tiny pivot far more often than with a zero one.
std::optional<std::vector<double>> SolveLinearSystem(LinearSystem system);

}  // namespace kalvo::truss
