// The plane truss with the results of its last calculation, in mm, N, mm² and N/mm².
#pragma once

#include <limits>
#include <optional>
#include <vector>

namespace kalvo::truss {

struct NodeDisplacement {
  double u = 0;
  double v = 0;
};

struct TrussNode {
  double x = 0;
  double y = 0;
  NodeDisplacement displacement;
};

// Tension is positive.
struct RodResult {
  double axial_force = 0;
  double stress = 0;
};

struct RodParameters {
  double area = 100;
  double modulus = 200000;
};

struct TrussRod {
  int first = 0;
  int second = 0;
  RodParameters parameters;
  std::optional<RodResult> result;  // none for a rod added since the last calculation
};

// The numbers are those of the archive.
enum class SupportKind { kFixedX = 0, kFixedY = 1, kFixedXY = 2 };

struct TrussSupport {
  int node = 0;
  SupportKind kind = SupportKind::kFixedXY;

  bool FixesX() const { return kind != SupportKind::kFixedY; }
  bool FixesY() const { return kind != SupportKind::kFixedX; }
};

struct TrussForce {
  int node = 0;
  double fx = 0;
  double fy = 0;
};

// The archive counts nodes and rods in 16 bits.
inline constexpr int kMaxElementCount = 32767;
inline constexpr int kInitialCapacity = 30;

// Rods, supports and forces name existing nodes. A node has at most one support and one force, no force
// is zero, and at most one rod joins two different nodes.
struct TrussModel {
  std::vector<TrussNode> nodes;
  std::vector<TrussRod> rods;
  std::vector<TrussSupport> supports;
  std::vector<TrussForce> forces;
  RodParameters default_rod;  // what a new rod receives
  int node_capacity = kInitialCapacity;
  int rod_capacity = kInitialCapacity;

  int NodeCount() const { return static_cast<int>(nodes.size()); }
  int RodCount() const { return static_cast<int>(rods.size()); }
};

// The program beeps whenever a capacity is exhausted, and explains when it could not be raised.
enum class Addition { kAdded, kAddedAfterGrowth, kNoRoom };

Addition AddNode(TrussModel& model, double x, double y);
Addition AddRod(TrussModel& model, int first, int second);
// The caller has made sure that the node has no support, or no force.
void AddSupport(TrussModel& model, int node, SupportKind kind);
void AddForce(TrussModel& model, int node, double fx, double fy);

// Later elements move down by one; an index out of range deletes nothing and gives false.
// A node takes its rods, support and force with it.
bool DeleteNode(TrussModel& model, int index);
bool DeleteRod(TrussModel& model, int index);
bool DeleteSupport(TrussModel& model, int index);
bool DeleteForce(TrussModel& model, int index);

// Keeps the capacities and the defaults. Tells whether there were nodes.
bool ClearTruss(TrussModel& model);
// Takes over the elements of another truss, keeping the defaults and any larger capacity.
void ReplaceTruss(TrussModel& model, TrussModel content);

std::optional<int> FindRod(const TrussModel& model, int a, int b);
std::optional<int> FindSupportOfNode(const TrussModel& model, int node);
std::optional<int> FindForceOfNode(const TrussModel& model, int node);
// Zero at a node without a force.
TrussForce ForceAt(const TrussModel& model, int node);

// The magnitudes that the archive's 32-bit numbers hold at full precision. A dialog takes a number only
// when it is 0 or lies among them, and so the archive takes an area or a modulus only there.
inline constexpr double kLeastKept = std::numeric_limits<float>::min();
inline constexpr double kMostKept = std::numeric_limits<float>::max();
bool IsKeptNumber(double value);

// The nearest value in the range of the archive's 32-bit numbers: too small a value becomes 0.
double FitToArchive(double value);

}  // namespace kalvo::truss
