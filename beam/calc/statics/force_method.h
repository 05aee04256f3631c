// The continuous beam on rigid supports, solved by the force method on the grid of 100 intervals.
#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "beam/calc/calc_error.h"
#include "beam/calc/statics/basic_beam.h"
#include "beam/calc/statics/load_model.h"
#include "beam/calc/statics/mohr_integral.h"

namespace kalvo::beam {

struct Plane;

// The reactions and diagrams of one plane. It refers to the model, which must outlive it and its copies.
class PlaneSolver {
 public:
  // A unit redundant and the moment that it causes on the basic beam.
  struct Redundant {
    PlaneLoads unit;  // with its reactions
    std::function<double(double)> moment_at;
  };

  PlaneSolver(const StaticLoadModel& model, LoadPlane plane);

  // False when supports stand too close together to tell their reactions apart.
  bool ComputeStaticDiagrams(ResultDiagrams& results) const;

 private:
  const PlaneLoads& Loads() const;
  // The loads and the unknowns, whose places the integration must know.
  PlaneLoads AllLoads() const;
  // The redundants that close the basic beam's deflection at the inner supports and its slope at the
  // clamps.
  std::optional<std::vector<double>> FlexibilityCoefficients() const;
  void StoreDeflectionAndSlope(const PieceValues& moments, ResultDiagrams& results) const;
  // The forces of the supports from left to right; a clamp's couple is not reported.
  std::vector<PointLoad> SupportForces(const PlaneLoads& supports) const;
  void StoreReactions(const std::vector<PointLoad>& reactions, ResultDiagrams& results) const;
  void StoreShear(const std::vector<PointLoad>& reactions, ResultDiagrams& results) const;

  const StaticLoadModel* model_;
  const Plane* plane_;
  BasicBeam basic_;
  std::vector<Redundant> redundants_;
  MohrIntegral mohr_;
};

// The reactions and all diagrams but the stress. The reactions of the inner supports and the couples of
// the clamps are the redundants; a clamp's couple is not reported. The model needs a support, a clamp if
// it is the only one, and at most kMaxSupports. Refused when supports stand too close together to tell
// their reactions apart, and when torques or axial forces do not balance on a beam that no clamp holds.
std::variant<ResultDiagrams, CalcError> SolveForceMethod(const StaticLoadModel& model);

}  // namespace kalvo::beam
