// Direct solvers for tridiagonal systems. They do not pivot: the rows must be diagonally dominant.
#pragma once

#include <span>
#include <vector>

namespace kalvo {

// Row i of the system: lower x[i - 1] + diagonal x[i] + upper x[i + 1] = right[i].
struct TridiagonalRow {
  double lower = 0;
  double diagonal = 0;
  double upper = 0;
};

// The first row's lower and the last row's upper coefficient take no part.
std::vector<double> SolveTridiagonal(std::span<const TridiagonalRow> rows, std::span<const double> right);

// The periodic system of at least two rows: those two coefficients multiply the last and the first unknown.
std::vector<double> SolveCyclicTridiagonal(std::span<const TridiagonalRow> rows,
                                           std::span<const double> right);

// Whether every row of the ordinary system holds to a hundredth of its right side, or to within rounding.
bool CheckTridiagonalSolution(std::span<const TridiagonalRow> rows, std::span<const double> right,
                              std::span<const double> x);

}  // namespace kalvo
