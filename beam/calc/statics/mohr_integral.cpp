/*
 * Integrates products of two moment diagrams over the beam, weighted by its bending flexibility.
 * The constructor fixes the pieces and their weights, Sample reads a diagram at three points of
 * each piece, and the call operator combines two such samples. Both samples must come from the
 * same pieces, since values are matched by index alone.
 */
#include "beam/calc/statics/mohr_integral.h"

#include <algorithm>
#include <cmath>

#include "beam/calc/statics/basic_beam.h"

namespace kalvo::beam {
namespace {

// On -1..1.
const double kGaussPoints[] = {-std::sqrt(0.6), 0, std::sqrt(0.6)};
constexpr double kGaussWeights[] = {5.0 / 9, 8.0 / 9, 5.0 / 9};

}  // namespace

MohrIntegral::MohrIntegral(const StaticLoadModel& model, LoadPlane plane, const PlaneLoads& loads) {
  std::vector<double> cuts = model.supports;
  for (const SectionPiece& piece : model.pieces) cuts.insert(cuts.end(), {piece.from, piece.to});
  for (const PointLoad& force : loads.forces) cuts.push_back(force.position);
  for (const PointLoad& moment : loads.moments) cuts.push_back(moment.position);
  for (const LinearLoad& load : loads.spread) cuts.insert(cuts.end(), {load.from, load.to});
  // Loads beyond the ends make no cut; the negated test also drops a NaN, which would upset the
  // sort.
  std::erase_if(cuts, [&](double x) { return !(x >= 0 && x <= model.length); });
  std::ranges::sort(cuts);
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

  // Cuts and section pieces both ascend, so one forward pass finds each section. The model must
  // have at least one piece.
  auto section = model.pieces.begin();
  for (std::size_t j = 0; j + 1 < cuts.size(); ++j) {
    const double middle = (cuts[j] + cuts[j + 1]) / 2;
    while (section->to < middle && section + 1 != model.pieces.end()) ++section;
    const double rigidity = model.material.young * section->section.SecondMoment(plane);
    // Half the length scales the rule from -1..1 to the piece: two diagrams of constant 1 over a
    // length of 10 give 2 * 10 / (2 E I) = 10 / (E I).
    pieces_.push_back({cuts[j], cuts[j + 1], (cuts[j + 1] - cuts[j]) / (2 * rigidity)});
  }
}

PieceValues MohrIntegral::Sample(const PlaneLoads& held) const {
  return Sample([&](double x) { return LoadMomentAt(held, x); });
}

PieceValues MohrIntegral::Sample(const std::function<double(double)>& moment_at) const {
  PieceValues values;
  values.reserve(3 * pieces_.size());
  for (const Piece& piece : pieces_) {
    const double middle = (piece.from + piece.to) / 2;
    const double half = (piece.to - piece.from) / 2;
    // The points lie inside the piece, so a jump at a cut is not sampled.
    for (const double point : kGaussPoints) values.push_back(moment_at(middle + point * half));
  }
  return values;
}

double MohrIntegral::operator()(const PieceValues& m1, const PieceValues& m2) const {
  double sum = 0;
  for (std::size_t j = 0; j < pieces_.size(); ++j) {
    double piece = 0;
    for (std::size_t g = 0; g < 3; ++g) piece += kGaussWeights[g] * m1[3 * j + g] * m2[3 * j + g];
    sum += pieces_[j].weight * piece;
  }
  return sum;
}

}  // namespace kalvo::beam
