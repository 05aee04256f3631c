// Assembly of the stiffness matrix and recovery of the rod forces.
#include "truss/solver/solver.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "truss/model/measures.h"
#include "truss/solver/linear_system.h"

namespace kalvo::truss {
namespace {

constexpr int kFixed = -1;
constexpr double kLargestImbalance = 1e-3;  // of the largest load

// Node i owns the degrees of freedom 2i (x) and 2i + 1 (y); the free ones are the unknowns.
struct Unknowns {
  std::vector<int> of_freedom;  // the unknown's number, or kFixed
  int count = 0;
};

Unknowns NumberUnknowns(const TrussModel& model) {
  Unknowns unknowns{std::vector<int>(2 * model.nodes.size())};
  for (const TrussSupport& support : model.supports) {
    if (support.FixesX()) unknowns.of_freedom[2 * support.node] = kFixed;
    if (support.FixesY()) unknowns.of_freedom[2 * support.node + 1] = kFixed;
  }
  for (int& unknown : unknowns.of_freedom) {
    if (unknown != kFixed) unknown = unknowns.count++;
  }
  return unknowns;
}

struct RodElement {
  double stiffness;                  // E A / L
  std::array<int, 4> unknowns;       // of the first and the second end
  std::array<double, 4> elongation;  // per unit of each of them
};

RodElement ElementOf(const TrussModel& model, const TrussRod& rod, const Unknowns& unknowns) {
  const double length = RodLength(model, rod);
  const double c = (model.nodes[rod.second].x - model.nodes[rod.first].x) / length;
  const double s = (model.nodes[rod.second].y - model.nodes[rod.first].y) / length;
  const std::vector<int>& of = unknowns.of_freedom;
  return {rod.parameters.modulus * rod.parameters.area / length,
          {of[2 * rod.first], of[2 * rod.first + 1], of[2 * rod.second], of[2 * rod.second + 1]},
          {-c, -s, c, s}};
}

void AddStiffness(LinearSystem& system, const RodElement& element) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (element.unknowns[i] == kFixed || element.unknowns[j] == kFixed) continue;
      system.At(element.unknowns[i], element.unknowns[j]) +=
          element.stiffness * element.elongation[i] * element.elongation[j];
    }
  }
}

void SetLoad(LinearSystem& system, int unknown, double load) {
  if (unknown != kFixed) system.rhs[unknown] = load;
}

double ValueOf(const std::vector<double>& solution, int unknown) {
  return unknown == kFixed ? 0 : solution[unknown];
}

double AxialForce(const RodElement& element, const std::vector<double>& solution) {
  double elongation = 0;
  for (int i = 0; i < 4; ++i) elongation += element.elongation[i] * ValueOf(solution, element.unknowns[i]);
  return element.stiffness * elongation;
}

// In a long truss rounding can lift the pivot of a mechanism above the limit, but no rod forces can
// balance a load that moves it. A solution that is not finite fails here too.
bool Balances(std::vector<double> loads, const std::vector<RodElement>& elements,
              const std::vector<double>& solution) {
  double largest_load = 0;
  for (double load : loads) largest_load = std::max(largest_load, std::abs(load));
  for (const RodElement& element : elements) {
    const double force = AxialForce(element, solution);
    for (int i = 0; i < 4; ++i) {
      if (element.unknowns[i] != kFixed) loads[element.unknowns[i]] -= force * element.elongation[i];
    }
  }
  return std::ranges::all_of(loads,
                             [&](double rest) { return std::abs(rest) <= kLargestImbalance * largest_load; });
}

}  // namespace

bool SolveTruss(TrussModel& model) {
  const Unknowns unknowns = NumberUnknowns(model);
  LinearSystem system(unknowns.count);
  std::vector<RodElement> elements;
  for (const TrussRod& rod : model.rods) {
    if (RodLength(model, rod) == 0) return false;
    AddStiffness(system, elements.emplace_back(ElementOf(model, rod, unknowns)));
  }
  for (const TrussForce& force : model.forces) {
    SetLoad(system, unknowns.of_freedom[2 * force.node], force.fx);
    SetLoad(system, unknowns.of_freedom[2 * force.node + 1], force.fy);
  }

  const auto solution = SolveLinearSystem(system);
  if (!solution || !Balances(system.rhs, elements, *solution)) return false;

  std::vector<TrussRod> solved_rods = model.rods;
  for (int r = 0; r < model.RodCount(); ++r) {
    const double axial_force = AxialForce(elements[r], *solution);
    const double stress = axial_force / solved_rods[r].parameters.area;
    if (!std::isfinite(stress)) return false;
    solved_rods[r].result = RodResult{axial_force, stress};
  }
  model.rods = std::move(solved_rods);
  for (int i = 0; i < model.NodeCount(); ++i) {
    model.nodes[i].displacement = {ValueOf(*solution, unknowns.of_freedom[2 * i]),
                                   ValueOf(*solution, unknowns.of_freedom[2 * i + 1])};
  }
  return true;
}

}  // namespace kalvo::truss
