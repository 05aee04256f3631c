#include "beam/calc/vibration/frequency_scan.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kalvo::beam {
namespace {

// Low enough for a heavy mass on a soft spring.
constexpr double kFirstLambda = 0.01;

// Fine enough to part the close roots of nearly equal spans.
double NextLambda(double lambda) { return lambda + std::min(0.02 * lambda, 0.01); }

// A dip is searched until it is this narrow, relative to lambda: two roots closer than that are missed.
// Narrower brackets would crowd the spline's samples until rounding shaped it.
constexpr double kDipResolution = 1e-7;
// Where the modes are counted, the count parts them down to this, relative to lambda.
constexpr double kCountResolution = 1e-13;
constexpr double kGolden = 0.3819660112501051;  // (3 - sqrt 5) / 2

bool Negative(double value) { return value < 0; }

struct Sample {
  double lambda;
  double residual;
  std::optional<int> modes_below;
};

// Samples the residual, and keeps the samples that the roots are taken from.
class ScanTable {
 public:
  explicit ScanTable(const FrequencySearch& search) : search_(search) {}

  // Nothing when the residual is not finite.
  std::optional<Sample> Evaluate(double lambda) const {
    const ScanValue value = search_.residual(lambda);
    if (!std::isfinite(value.residual)) return std::nullopt;
    return Sample{lambda, value.residual, value.modes_below};
  }

  // A lambda sampled again is kept once: the spline needs distinct abscissas.
  void Insert(const Sample& sample) {
    const std::vector<Point2D>& points = table_.points();
    const auto at = std::ranges::lower_bound(points, sample.lambda, {}, &Point2D::x);
    if (at == points.end() || at->x != sample.lambda) table_.InsertPoint(sample.lambda, sample.residual);
  }
  PointTable& table() { return table_; }

  // Two roots can lie between samples, where |residual| dips with the same sign on both sides. The least
  // value in the dip, found by golden sections, shows whether the sign changes inside; each root is then
  // bracketed by halving, and those samples join the table. The number of roots found, 0 or 2, or
  // nothing when a residual is not finite.
  std::optional<int> RefineDip(Sample low, Sample middle, Sample high) {
    const double sign = Negative(middle.residual) ? -1 : 1;
    while (high.lambda - low.lambda > kDipResolution * high.lambda) {
      const bool right = high.lambda - middle.lambda > middle.lambda - low.lambda;
      const double lambda = right ? middle.lambda + kGolden * (high.lambda - middle.lambda)
                                  : middle.lambda - kGolden * (middle.lambda - low.lambda);
      const std::optional<Sample> trial = Evaluate(lambda);
      if (!trial) return std::nullopt;
      if (sign * trial->residual <= 0) {
        Insert(*trial);
        const bool bracketed = right ? Bracket(middle, *trial) && Bracket(*trial, high)
                                     : Bracket(low, *trial) && Bracket(*trial, middle);
        return bracketed ? std::optional(2) : std::nullopt;
      }
      if (sign * trial->residual < sign * middle.residual) {
        (right ? low : high) = middle;
        middle = *trial;
      } else {
        (right ? high : low) = *trial;
      }
    }
    return 0;
  }

  // Where the modes are counted: halves [low, high] until each mode in it has a bracket of its own, whose
  // ends differ in sign, or the bracket is too narrow for rounding to part them: such modes are missed.
  // False when a residual is not finite.
  bool Separate(const Sample& low, const Sample& high) {
    if (*high.modes_below - *low.modes_below < 2 || IsNarrow(low, high, kCountResolution)) return true;
    const std::optional<Sample> middle = Evaluate((low.lambda + high.lambda) / 2);
    if (!middle) return false;
    Insert(*middle);
    return Separate(low, *middle) && Separate(*middle, high);
  }

  // Where the modes are counted: the upper end of a bracket of mode `number` (from 1), narrowed from
  // [low, high] down to the dip resolution. Nothing when a residual is not finite.
  std::optional<Sample> NarrowToMode(Sample low, Sample high, int number) {
    while (!IsNarrow(low, high)) {
      const std::optional<Sample> middle = Evaluate((low.lambda + high.lambda) / 2);
      if (!middle) return std::nullopt;
      Insert(*middle);
      (*middle->modes_below >= number ? high : low) = *middle;
    }
    return high;
  }

 private:
  static bool IsNarrow(const Sample& low, const Sample& high, double resolution = kDipResolution) {
    return high.lambda - low.lambda <= resolution * high.lambda;
  }

  // Halves [low, high], whose ends differ in sign, down to the dip resolution.
  bool Bracket(Sample low, Sample high) {
    while (!IsNarrow(low, high)) {
      const std::optional<Sample> middle = Evaluate((low.lambda + high.lambda) / 2);
      if (!middle) return false;
      Insert(*middle);
      const bool before_root = middle->residual != 0 && Negative(middle->residual) == Negative(low.residual);
      (before_root ? low : high) = *middle;
    }
    return true;
  }

  const FrequencySearch& search_;
  PointTable table_;
};

// 0..1 of the scan done; two roots found at its last mode would carry it past the end.
void SetScanProgress(Progress& progress, double done) {
  progress.SetPercent(static_cast<int>(std::ceil(100 * std::clamp(done, 0.0, 1.0))));
}

bool IsDip(const Sample& low, const Sample& middle, const Sample& high) {
  const bool same_sign = low.residual != 0 && middle.residual != 0 && high.residual != 0 &&
                         Negative(low.residual) == Negative(middle.residual) &&
                         Negative(middle.residual) == Negative(high.residual);
  return same_sign && std::abs(middle.residual) < std::abs(low.residual) &&
         std::abs(middle.residual) < std::abs(high.residual);
}

struct ScanResult {
  PointTable table;
  std::size_t roots = kMaxModes;  // to be kept
};

// Where the modes are counted, each step's modes get brackets of their own, and the scan ends at the last
// wanted mode; one more is kept when it lies within the close partner's fraction of the frequency above.
// Otherwise two roots between samples show as a dip of the residual.
std::optional<ScanResult> Scan(const FrequencySearch& search, Progress& progress) {
  ScanTable scan(search);
  int sign_changes = 0;
  std::array<Sample, 2> last{};  // the two samples before this one, the latest second
  int samples = 0;
  int counted_below = 0;  // the modes below the first sample, which the scan does not report
  for (double lambda = kFirstLambda; lambda <= search.last_lambda && sign_changes < search.max_sign_changes;
       lambda = NextLambda(lambda)) {
    const std::optional<Sample> sample = scan.Evaluate(lambda);
    if (!sample) return std::nullopt;
    scan.Insert(*sample);
    const double previous = samples > 0 ? last[1].residual : 0;
    if (sample->modes_below) {
      if (samples == 0) counted_below = *sample->modes_below;
      if (samples > 0 && !scan.Separate(last[1], *sample)) return std::nullopt;
      sign_changes = *sample->modes_below - counted_below;
    } else if (previous != 0 && (sample->residual == 0 || Negative(sample->residual) != Negative(previous))) {
      ++sign_changes;
    } else if (samples >= 2 && IsDip(last[0], last[1], *sample)) {
      const std::optional<int> roots = scan.RefineDip(last[0], last[1], *sample);
      if (!roots) return std::nullopt;
      sign_changes += *roots;
    }
    last = {last[1], *sample};
    ++samples;
    SetScanProgress(progress,
                    std::max(lambda / search.last_lambda, 1.0 * sign_changes / search.max_sign_changes));
  }
  ScanResult result;
  if (last[1].modes_below && samples >= 2 && sign_changes >= search.max_sign_changes) {
    const int wanted = counted_below + search.max_sign_changes;
    const std::optional<Sample> end = scan.NarrowToMode(last[0], last[1], wanted);
    if (!end) return std::nullopt;
    // The frequency goes with lambda^2.
    const std::optional<Sample> partner = scan.Evaluate(end->lambda * std::sqrt(1 + search.close_partner));
    if (!partner) return std::nullopt;
    scan.Insert(*partner);
    if (!scan.Separate(*end, *partner)) return std::nullopt;
    result.roots =
        std::min<std::size_t>(kMaxModes, search.max_sign_changes + (*partner->modes_below > wanted));
  }
  result.table = std::move(scan.table());
  return result;
}

}  // namespace

std::optional<VibrationSolution> FindModes(const VibrationModel& model, const FrequencySearch& search,
                                           Progress& progress) {
  std::optional<ScanResult> scan = Scan(search, progress);
  if (!scan) return std::nullopt;
  VibrationModes modes;
  for (const double lambda : scan->table.FindRoots(scan->roots)) {
    modes.frequencies[modes.count] = model.Frequency(lambda);
    std::ranges::copy(search.mode(lambda), modes.shapes.begin() + modes.count * kModeRows);
    ++modes.count;
  }
  return VibrationSolution{modes, std::move(scan->table)};
}

}  // namespace kalvo::beam
