#include "beam/calc/vibration/vibration_model.h"

#include <algorithm>
#include <cmath>

namespace kalvo::beam {
namespace {

constexpr double kCubicMetresPerCubicMm = 1e-9;
constexpr double kSquareMmPerSquareMetre = 1e6;

// Points nearer to each other than this fraction of the length share a station. It is under half the
// distance at which supports coincide, so that distinct supports never share one.
constexpr double kSameStation = 0.4 * kCoincidence;

// Forces and moments do not act in the vibrations.
bool CarriesMass(const BeamItem& item) {
  return item.kind == ItemKind::kMass || item.kind == ItemKind::kInertia;
}

// The first station from xi - kSameStation on; for a point that has been placed, it lies within
// kSameStation of it.
std::vector<Station>::iterator FindStation(std::vector<Station>& stations, double xi) {
  return std::ranges::lower_bound(stations, xi - kSameStation, {}, &Station::xi);
}

int StationIndex(std::vector<Station>& stations, double xi) {
  return static_cast<int>(FindStation(stations, std::clamp(xi, 0.0, 1.0)) - stations.begin());
}

// The grid lines, where the mode shapes are recorded, and every point where something acts on the beam
// or its section changes.
void PlaceStations(const Beam& beam, VibrationModel& model) {
  std::vector<Station>& stations = model.stations;
  for (int line = 0; line < kGridLines; ++line)
    stations.push_back({.xi = 1.0 * line / kIntervals, .line = line});
  std::vector<double> points;
  for (const BeamSegment& segment : beam.segments) {
    points.push_back(segment.x_start - beam.x_left);
    points.push_back(segment.x_start + segment.length - beam.x_left);
  }
  for (const BeamItem& item : BeamItems(beam)) {
    if (CarriesMass(item)) points.push_back(item.position);
  }
  for (const DistinctSupport& support : DistinctSupports(beam)) points.push_back(support.position);
  for (const double point : points) {
    const double xi = std::clamp(point / model.length, 0.0, 1.0);
    const auto next = FindStation(stations, xi);
    if (next->xi > xi + kSameStation) stations.insert(next, {.xi = xi});
  }
}

// The section of each piece is that at its middle, and no piece crosses a change of section.
void FillVibrationRows(const Beam& beam, VibrationModel& model) {
  std::vector<Station>& stations = model.stations;
  for (std::size_t s = 0; s + 1 < stations.size(); ++s) {
    model.steps.push_back(stations[s + 1].xi - stations[s].xi);
    stations[s].section = SectionAt(beam, model.length * (stations[s].xi + stations[s + 1].xi) / 2);
  }
}

void CollectVibrationMasses(const Beam& beam, VibrationModel& model) {
  const double length = model.length;
  const double reference_mass = model.material.density * kCubicMetresPerCubicMm * model.a0 * length;
  for (const BeamItem& item : BeamItems(beam)) {
    if (!CarriesMass(item)) continue;
    LumpedMass& lumped = model.stations[StationIndex(model.stations, item.position / length)].lumped;
    if (item.kind == ItemKind::kMass) lumped.mass += item.modulus / reference_mass;
    if (item.kind == ItemKind::kInertia) {
      lumped.inertia += item.modulus * kSquareMmPerSquareMetre / (reference_mass * length * length);
    }
  }
}

void CollectVibrationSupports(const Beam& beam, VibrationModel& model) {
  const double reference_stiffness = model.material.young * model.i0 / std::pow(model.length, 3);
  for (const DistinctSupport& support : DistinctSupports(beam)) {
    model.supports.push_back(
        {.kind = support.kind,
         .station = StationIndex(model.stations, support.position / model.length),
         .compliance = support.kind == SupportKind::kElastic ? reference_stiffness / support.stiffness : 0});
  }
}

}  // namespace

const VibrationSupport* VibrationModel::LeftSupport() const {
  return !supports.empty() && supports.front().station == 0 ? &supports.front() : nullptr;
}

const VibrationSupport* VibrationModel::RightSupport() const {
  return !supports.empty() && supports.back().station == LastStation() ? &supports.back() : nullptr;
}

double VibrationModel::Frequency(double lambda) const {
  // The factor gathers the units: mm, MPa and kg/m^3.
  return 1e6 * std::pow(lambda / length, 2) * std::sqrt(material.young * i0 / (material.density * a0));
}

VibrationModel BuildVibrationModel(const Beam& beam, CalcType kind) {
  VibrationModel model{.length = BeamLength(beam), .material = beam.material};
  const SectionValues first = IntervalSection(beam, 0);
  model.i0 = kind == kCalcTorsion ? first.torsion_constant : first.iu + first.iv;
  model.a0 = first.area;
  PlaceStations(beam, model);
  FillVibrationRows(beam, model);
  CollectVibrationMasses(beam, model);
  CollectVibrationSupports(beam, model);
  return model;
}

}  // namespace kalvo::beam
