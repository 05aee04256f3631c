/*
 * Fits the spline by solving a tridiagonal system for the second derivatives, with x and y as two
 * right sides of one matrix, and evaluates it piece by piece. ComputeSplineMoments must fill the
 * moments before SplinePoint or SampleSplinePiece uses them with the same vertices. The rows begin
 * at the second vertex: an open curve gets its end moments afterwards, a closed one adds a row for
 * the shared vertex.
 */
#include "core/geometry/plane/spline.h"

#include <algorithm>

#include "core/geometry/plane/tridiagonal.h"

namespace kalvo {
namespace {

constexpr double kMostSamples = 20000;

// Continuity of the slope at vertex i: alpha M[i - 1] + 2 M[i] + beta M[i + 1] = D.
struct MomentSystem {
  std::vector<TridiagonalRow> rows;
  std::vector<double> right_x;
  std::vector<double> right_y;

  void AddVertex(Point2D before, Point2D vertex, Point2D after) {
    const double h0 = Distance(before, vertex);
    const double h1 = Distance(vertex, after);
    const double alpha = h0 / (h0 + h1);
    const Point2D d = 6 / (h0 + h1) * ((after - vertex) / h1 - (vertex - before) / h0);
    rows.push_back({alpha, 2, 1 - alpha});
    right_x.push_back(d.x);
    right_y.push_back(d.y);
  }

  void Replace(size_t i, TridiagonalRow row, double right_factor) {
    rows[i] = row;
    right_x[i] *= right_factor;
    right_y[i] *= right_factor;
  }
};

void StoreFromSecond(const std::vector<double>& x, const std::vector<double>& y, std::span<Point2D> moments) {
  for (size_t i = 0; i < x.size(); ++i) moments[i + 1] = {x[i], y[i]};
}

// The third derivative is continuous at the second and at the last but one vertex, which eliminates
// the two end moments from the system.
bool SolveOpen(MomentSystem system, std::span<Point2D> moments) {
  const TridiagonalRow head = system.rows.front();
  const TridiagonalRow tail = system.rows.back();
  // Puts M[0] = (M[1] - lower M[2]) / upper into the row and multiplies it by upper; lower + upper
  // = 1 simplifies the result. Equal chords give {0, 1.5, 0} with half the right side.
  system.Replace(0, {0, 1 + head.upper, head.upper - head.lower}, head.upper);
  system.Replace(system.rows.size() - 1, {tail.lower - tail.upper, 1 + tail.lower, 0}, tail.lower);
  const std::vector<double> x = SolveTridiagonal(system.rows, system.right_x);
  StoreFromSecond(x, SolveTridiagonal(system.rows, system.right_y), moments);
  const size_t last = moments.size() - 1;
  moments[0] = (moments[1] - head.lower * moments[2]) / head.upper;
  moments[last] = (moments[last - 1] - tail.upper * moments[last - 2]) / tail.lower;
  return CheckTridiagonalSolution(system.rows, system.right_x, x);
}

}  // namespace

bool ComputeSplineMoments(std::span<const Point2D> vertices, std::span<Point2D> moments) {
  const size_t n = vertices.size();
  if (n < 4) return true;
  // Coinciding neighbours have a chord of length 0, by which AddVertex would divide.
  if (std::adjacent_find(vertices.begin(), vertices.end()) != vertices.end()) {
    std::fill(moments.begin(), moments.end(), Point2D{});
    return false;
  }
  MomentSystem system;
  for (size_t i = 1; i + 1 < n; ++i) system.AddVertex(vertices[i - 1], vertices[i], vertices[i + 1]);
  if (vertices.front() != vertices.back()) return SolveOpen(std::move(system), moments);

  // The first and last vertex are one point, so its row closes the ring, with the last but one and
  // the second vertex as neighbours.
  system.AddVertex(vertices[n - 2], vertices[0], vertices[1]);
  StoreFromSecond(SolveCyclicTridiagonal(system.rows, system.right_x),
                  SolveCyclicTridiagonal(system.rows, system.right_y), moments);
  moments.front() = moments.back();
  return true;
}

Point2D SplinePoint(std::span<const Point2D> vertices, std::span<const Point2D> moments, int piece,
                    double share) {
  const Point2D from = vertices[piece];
  const Point2D to = vertices[piece + 1];
  const Point2D bend = moments[piece] * (2 - share) + moments[piece + 1] * (1 + share);
  // The last term is 0 at both ends, so the curve meets its vertices. On a chord of 10 with both
  // moments (0, 0.06) the middle lies 100 * 0.25 / 6 * 0.18 = 0.75 lower in y than the chord's.
  return (1 - share) * from + share * to - DistanceSquared(from, to) * share * (1 - share) / 6 * bend;
}

std::vector<Point2D> SampleSplinePiece(std::span<const Point2D> vertices, std::span<const Point2D> moments,
                                       int piece) {
  const double chord = Distance(vertices[piece], vertices[piece + 1]);
  // A chord of 50000 is stepped by 2.5, which bounds the number of samples.
  const double step = std::max(1.0, chord / kMostSamples);
  std::vector<Point2D> samples{vertices[piece]};
  for (double t = step; t < chord; t += step)
    samples.push_back(SplinePoint(vertices, moments, piece, t / chord));
  return samples;
}

}  // namespace kalvo
