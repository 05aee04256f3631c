/*
 * Turns stored result arrays into graphs over the beam's length. DiagramGraph picks title, axis
 * and unit factor by diagram type, ModeGraph picks one mode's stretch of a shared array, and both
 * hand a bare pointer to AlongBeam, which places the points.
 */
#include "beam/calc/windows/result_graphs.h"

#include "core/geometry/plane/angles.h"
#include "resources/marvek/result_strings.h"

namespace kalvo::beam {
namespace {

// The label is a string number for ResultString.
struct ValueAxis {
  int label;
  double factor = 1;  // from the stored unit
};

constexpr double kMetresPerMm = 0.001;

// In the order of DiagramType.
constexpr ValueAxis kValueAxes[kDiagramCount] = {
    {result_string::kAxialForceAxis},
    {result_string::kMomentAxis, kMetresPerMm},
    {result_string::kMomentAxis, kMetresPerMm},
    {result_string::kDeformationAxis},
    {result_string::kDeformationAxis},
    {result_string::kSlopeAxis},
    {result_string::kSlopeAxis},
    {result_string::kShearAxis},
    {result_string::kShearAxis},
    {result_string::kTorqueAxis, kMetresPerMm},
    {result_string::kTwistAxis, RadToDeg(1)},
    {result_string::kStressAxis},
    {result_string::kDeformationAxis},
};

// The pointer must lead to at least kIntervals values. Point i lies at i * length / kIntervals:
// with 100 intervals and a length of 2000, at 0, 20, 40 and so on.
Graph AlongBeam(std::string title, const ValueAxis& axis, const double* values, double length) {
  Graph graph{std::move(title), ResultString(result_string::kDistanceAxis), ResultString(axis.label)};
  for (int i = 0; i < kIntervals; ++i)
    graph.points.push_back({length / kIntervals * i, values[i] * axis.factor});
  return graph;
}

}  // namespace

Graph DiagramGraph(const ResultDiagrams& results, DiagramType type, double length) {
  // Diagram types count from 1, the axis table from 0.
  const int number = static_cast<int>(type);
  return AlongBeam(ResultString(result_string::kDiagramTitles + number), kValueAxes[number - 1],
                   results[type].data(), length);
}

// The shapes lie one after another, kModeRows values each: mode 2 starts at 2 * kModeRows and is
// titled as number 3.
Graph ModeGraph(const VibrationModes& modes, int mode, double length) {
  return AlongBeam(std::to_string(mode + 1) + ResultString(result_string::kModeTitle),
                   {result_string::kModeAxis}, &modes.shapes[mode * kModeRows], length);
}

}  // namespace kalvo::beam
