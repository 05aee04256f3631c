#include "beam/calc/vibration/vibration_model.h"

#include <algorithm>
#include <cmath>

namespace kalvo::beam {
namespace {

constexpr double kCubicMetresPerCubicMm = 1e-9;
constexpr double kSquareMmPerSquareMetre = 1e6;

int GridLine(double xi) {
  if (xi < 0.01) return 0;
  if (xi > 0.99) return kIntervals;
  return static_cast<int>(std::floor(kIntervals * xi + 0.5));
}

void FillVibrationRows(const Beam& beam, VibrationModel& model) {
  for (int line = 0; line < kGridLines; ++line) model.rows[line] = IntervalSection(beam, line);
}

void CollectVibrationMasses(const Beam& beam, VibrationModel& model) {
  const double length = model.length;
  const double reference_mass = model.material.density * kCubicMetresPerCubicMm * model.a0 * length;
  for (const BeamItem& item : BeamItems(beam)) {
    LumpedMass& lumped = model.lumped[GridLine(item.position / length)];
    if (item.kind == ItemKind::kMass) lumped.mass += item.modulus / reference_mass;
    if (item.kind == ItemKind::kInertia) {
      lumped.inertia += item.modulus * kSquareMmPerSquareMetre / (reference_mass * length * length);
    }
  }
}

// The first free inner line from the wanted one to the right, or else to the left.
int FreeInnerLine(const std::vector<GridSupport>& placed, int wanted) {
  const auto taken = [&](int line) { return std::ranges::count(placed, line, &GridSupport::line) > 0; };
  int line = std::clamp(wanted, 1, kIntervals - 1);
  while (line < kIntervals - 1 && taken(line)) ++line;
  while (taken(line)) --line;
  return line;
}

// Only the outermost support of an end zone holds the end; any other there is an inner support.
void CollectVibrationSupports(const Beam& beam, VibrationModel& model) {
  const std::vector<DistinctSupport> supports = DistinctSupports(beam);
  const double reference_stiffness = model.material.young * model.i0 / std::pow(model.length, 3);
  for (const DistinctSupport& support : supports) {
    const int line = GridLine(support.position / model.length);
    const bool holds_end =
        (line == 0 && &support == &supports.front()) || (line == kIntervals && &support == &supports.back());
    model.supports.push_back(
        {.kind = support.kind,
         .line = holds_end ? line : FreeInnerLine(model.supports, line),
         .compliance = support.kind == SupportKind::kElastic ? reference_stiffness / support.stiffness : 0});
  }
  std::ranges::sort(model.supports, {}, &GridSupport::line);
}

}  // namespace

const GridSupport* VibrationModel::LeftSupport() const {
  return !supports.empty() && supports.front().line == 0 ? &supports.front() : nullptr;
}

const GridSupport* VibrationModel::RightSupport() const {
  return !supports.empty() && supports.back().line == kIntervals ? &supports.back() : nullptr;
}

double VibrationModel::Frequency(double lambda) const {
  // The factor gathers the units: mm, MPa and kg/m^3.
  return 1e6 * std::pow(lambda / length, 2) * std::sqrt(material.young * i0 / (material.density * a0));
}

VibrationModel BuildVibrationModel(const Beam& beam, CalcType kind) {
  VibrationModel model{.length = BeamLength(beam), .material = beam.material};
  FillVibrationRows(beam, model);
  const SectionValues& first = model.rows[0];
  model.i0 = kind == kCalcTorsion ? first.torsion_constant : first.iu + first.iv;
  model.a0 = first.area;
  CollectVibrationMasses(beam, model);
  CollectVibrationSupports(beam, model);
  return model;
}

}  // namespace kalvo::beam
