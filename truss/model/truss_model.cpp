// Adding, deleting and finding the elements of a truss.
#include "truss/model/truss_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kalvo::truss {
namespace {

constexpr int kGrowthStep = 10;

// The capacity is the model's own count, apart from the vector's. A full list is raised by 10 but
// not beyond 32767: with 30 elements at capacity 30 it becomes 40, and with 32760 it becomes
// 32767.
template <typename Element>
Addition Append(std::vector<Element>& elements, int& capacity, const Element& element) {
  const bool full = std::ssize(elements) >= capacity;
  if (full) capacity = std::min(capacity + kGrowthStep, kMaxElementCount);
  // Still full here means that the limit kept the capacity from rising; the list stays as it was.
  if (std::ssize(elements) >= capacity) return Addition::kNoRoom;
  elements.push_back(element);
  return full ? Addition::kAddedAfterGrowth : Addition::kAdded;
}

template <typename Element>
bool Erase(std::vector<Element>& elements, int index) {
  if (index < 0 || index >= std::ssize(elements)) return false;
  elements.erase(elements.begin() + index);
  return true;
}

template <typename Element, typename Predicate>
std::optional<int> IndexOf(const std::vector<Element>& elements, Predicate matches) {
  const auto found = std::find_if(elements.begin(), elements.end(), matches);
  if (found == elements.end()) return std::nullopt;
  return static_cast<int>(found - elements.begin());
}

}  // namespace

Addition AddNode(TrussModel& model, double x, double y) {
  return Append(model.nodes, model.node_capacity, {FitToArchive(x), FitToArchive(y)});
}

// The rod gets a copy of the defaults, so changing them later leaves it alone.
Addition AddRod(TrussModel& model, int first, int second) {
  return Append(model.rods, model.rod_capacity, {first, second, model.default_rod});
}

void AddSupport(TrussModel& model, int node, SupportKind kind) { model.supports.push_back({node, kind}); }

void AddForce(TrussModel& model, int node, double fx, double fy) { model.forces.push_back({node, fx, fy}); }

// The order matters. Whatever names the node goes first, while the old numbers still hold;
// renumbering earlier would turn node 3 into 2 and delete its support along with that of node 2.
// Afterwards a rod from 1 to 4 is one from 1 to 3.
bool DeleteNode(TrussModel& model, int index) {
  if (!Erase(model.nodes, index)) return false;
  const auto at_node = [index](const auto& element) { return element.node == index; };
  std::erase_if(model.supports, at_node);
  std::erase_if(model.forces, at_node);
  std::erase_if(model.rods,
                [index](const TrussRod& rod) { return rod.first == index || rod.second == index; });

  const auto renumber = [index](int& node) {
    if (node > index) --node;
  };
  for (TrussSupport& support : model.supports) renumber(support.node);
  for (TrussForce& force : model.forces) renumber(force.node);
  for (TrussRod& rod : model.rods) {
    renumber(rod.first);
    renumber(rod.second);
  }
  return true;
}

bool DeleteRod(TrussModel& model, int index) { return Erase(model.rods, index); }

bool DeleteSupport(TrussModel& model, int index) { return Erase(model.supports, index); }

bool DeleteForce(TrussModel& model, int index) { return Erase(model.forces, index); }

bool ClearTruss(TrussModel& model) {
  const bool had_nodes = !model.nodes.empty();
  ReplaceTruss(model, {});
  return had_nodes;
}

// The content is a private copy, completed before it replaces the model. Its own capacity is
// ignored: a model with room for 40 nodes that receives 55 ends with 55, and the next node raises
// that to 65.
void ReplaceTruss(TrussModel& model, TrussModel content) {
  content.default_rod = model.default_rod;
  content.node_capacity = std::max(model.node_capacity, content.NodeCount());
  content.rod_capacity = std::max(model.rod_capacity, content.RodCount());
  model = std::move(content);
}

// Direction does not count: a rod from 2 to 5 is also found for 5 and 2.
std::optional<int> FindRod(const TrussModel& model, int a, int b) {
  return IndexOf(model.rods, [a, b](const TrussRod& rod) {
    return (rod.first == a && rod.second == b) || (rod.first == b && rod.second == a);
  });
}

std::optional<int> FindSupportOfNode(const TrussModel& model, int node) {
  return IndexOf(model.supports, [node](const TrussSupport& support) { return support.node == node; });
}

std::optional<int> FindForceOfNode(const TrussModel& model, int node) {
  return IndexOf(model.forces, [node](const TrussForce& force) { return force.node == node; });
}

TrussForce ForceAt(const TrussModel& model, int node) {
  const std::optional<int> index = FindForceOfNode(model, node);
  return index ? model.forces[*index] : TrussForce{node};
}

// NaN fails both comparisons and infinity the upper one, so neither is kept.
bool IsKeptNumber(double value) {
  return value == 0 || (std::abs(value) >= kLeastKept && std::abs(value) <= kMostKept);
}

double FitToArchive(double value) {
  using Limits = std::numeric_limits<float>;
  // The cut is the smallest subnormal float, so 1e-40 passes through although IsKeptNumber refuses
  // it.
  if (std::abs(value) < Limits::denorm_min()) return 0;
  return std::clamp<double>(value, Limits::lowest(), Limits::max());
}

}  // namespace kalvo::truss
