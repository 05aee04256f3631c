// The tests of completeness, supports, rod count, load and connectivity.
#include "truss/solver/checks.h"

#include <algorithm>

namespace kalvo::truss {
namespace {

// For each node, the nodes that a rod joins it to.
using Neighbours = std::vector<std::vector<int>>;

// Each rod is entered at both of its ends, so a search can start from either. The node numbers
// index the lists directly and must exist.
Neighbours NeighboursOf(const TrussModel& model) {
  Neighbours neighbours(model.nodes.size());
  for (const TrussRod& rod : model.rods) {
    neighbours[rod.first].push_back(rod.second);
    neighbours[rod.second].push_back(rod.first);
  }
  return neighbours;
}

// A single pin is refused although it fixes both directions, and so are two supports that both fix
// only y. A pin with any second support passes.
bool HasEnoughSupports(const std::vector<TrussSupport>& supports) {
  return supports.size() >= 2 && std::ranges::any_of(supports, &TrussSupport::FixesX) &&
         std::ranges::any_of(supports, &TrussSupport::FixesY);
}

// Whether a and b are joined through a third node, but not directly.
bool TwoRodLink(const Neighbours& neighbours, int a, int b) {
  const auto joined_to_b = [&](int node) { return std::ranges::count(neighbours[node], b) > 0; };
  return !joined_to_b(a) && std::ranges::any_of(neighbours[a], joined_to_b);
}

int CountFixedPairLinks(const std::vector<TrussSupport>& supports, const Neighbours& neighbours) {
  int links = 0;
  for (auto pin = supports.begin(); pin != supports.end(); ++pin) {
    if (pin->kind != SupportKind::kFixedXY) continue;
    // Starting after the pin counts a pair once. Only the earlier support of the pair has to be a
    // pin; the later one may be of any kind.
    for (auto other = pin + 1; other != supports.end(); ++other) {
      if (TwoRodLink(neighbours, pin->node, other->node)) ++links;
    }
  }
  return links;
}

// Whether some force is not taken up directly by the support at its node.
bool HasFreeLoad(const TrussModel& model) {
  return std::ranges::any_of(model.forces, [&](const TrussForce& force) {
    const auto index = FindSupportOfNode(model, force.node);
    if (!index) return true;
    const TrussSupport& support = model.supports[*index];
    // A force with only fx at a support that fixes x loads no rod. Give it some fy as well and it
    // counts as free.
    return (!support.FixesX() && force.fx != 0) || (!support.FixesY() && force.fy != 0);
  });
}

std::vector<bool> MarkConnectedNodes(const Neighbours& neighbours, int start) {
  std::vector<bool> marks(neighbours.size());
  marks[start] = true;
  for (std::vector<int> open{start}; !open.empty();) {
    const int node = open.back();
    open.pop_back();
    for (int next : neighbours[node]) {
      if (!marks[next]) open.push_back(next);
      // Marking a node as soon as it is pushed keeps it from being pushed again, so the search
      // also ends in a truss with closed loops.
      marks[next] = true;
    }
  }
  return marks;
}

}  // namespace

std::optional<TrussDefect> CheckTrussForCalculation(const TrussModel& model) {
  const int n = model.NodeCount();
  if (n < 1) return TrussDefect::kEmpty;
  if (n < 3) return TrussDefect::kTooFewNodes;
  if (model.RodCount() < 2) return TrussDefect::kTooFewRods;
  if (model.forces.empty()) return TrussDefect::kNoLoad;
  // This must come before the search for connected nodes, which starts at the first support and
  // needs one to exist.
  if (!HasEnoughSupports(model.supports)) return TrussDefect::kTooFewSupports;

  const Neighbours neighbours = NeighboursOf(model);
  // Two pins joined only through a third node give n = 3 and one link, so 6 - 3 - 1 = 2 rods are
  // enough. Without the link it would take 3.
  if (2 * n - 3 - CountFixedPairLinks(model.supports, neighbours) > model.RodCount()) {
    return TrussDefect::kUnstable;
  }
  // Forces exist by now, but if supports take up all of them directly, the truss still counts as
  // unloaded.
  if (!HasFreeLoad(model)) return TrussDefect::kNoLoad;
  const std::vector<bool> marks = MarkConnectedNodes(neighbours, model.supports.front().node);
  if (std::count(marks.begin(), marks.end(), false) > 0) return TrussDefect::kDisconnected;
  return std::nullopt;
}

}  // namespace kalvo::truss
