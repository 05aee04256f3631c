// Random plates entered as the dialogs take them: whatever a dialog takes, the file keeps.
#include <gtest/gtest.h>

#include "core/analysis/archive/archive_body.h"
#include "tests/core/analysis/samples.h"
#include "tests/support/random_values.h"

namespace kalvo {
namespace {

using namespace samples;

// Draws 300 rings with random parameters and loads, writes each as an archive body and reads it
// back. A parameter enters the analysis only if its rule admits it, so a refusal by the writer or
// the reader means that the two sides disagree on what is allowed. Parameters, boundary loads and
// point fixings must come back equal; the drawing and the view are written but not compared here.
TEST(ArchiveRoundTrip, WhatTheDialogsTakeIsSavedAndLoadedBackAsItWas) {
  constexpr TaskType kTasks[] = {TaskType::kTorsionBending, TaskType::kPlaneStress, TaskType::kHeat};
  int taken = 0;
  for (int trial = 0; trial < 300; ++trial) {
    RandomValues values(trial + 0.125);
    // The outer radius starts at 20 and the hole's ends at 15, so the wall never gets thinner than
    // 5.
    const Drawing drawing = Ring(values.Uniform(20, 50), values.Uniform(1, 15));
    ArchiveBody body{.drawing = drawing, .analysis = PulledAllAround(drawing, 1)};
    Analysis& analysis = body.analysis;
    analysis.task = kTasks[values.Index(3)];
    // The parameter dialogs take each value by its rule, or keep the one before.
    for (const ParameterRule& rule : kParameterRules) {
      const double entered = values.Value(0, 1e5, {rule.above, rule.below});
      if (!rule.Admits(entered)) continue;
      rule.In(analysis.parameters) = entered;
      ++taken;
    }
    // The load dialog takes any number but 0.
    for (BoundaryLoadRun& run : analysis.loading.boundary_loads) {
      for (BoundaryLoad& load : run) {
        const double entered = values.Value(-100, 100, {0});
        if (entered == 0) continue;
        load.value = entered;
        ++taken;
      }
    }
    const std::optional<Bytes> saved = [&]() -> std::optional<Bytes> {
      ByteWriter out;
      if (!WriteArchiveBody(out, body.drawing, body.analysis, body.view)) return std::nullopt;
      return out.Data();
    }();
    ASSERT_TRUE(saved) << "trial " << trial << ": the dialogs made it, the file refuses it";
    ByteReader in(*saved);
    const ReadBody read = ReadArchiveBody(in, static_cast<int>(analysis.task));
    ASSERT_TRUE(read.body) << "trial " << trial << ": " << read.refusal;
    EXPECT_EQ(read.body->analysis.parameters, analysis.parameters) << trial;
    EXPECT_EQ(read.body->analysis.loading.boundary_loads, analysis.loading.boundary_loads) << trial;
    EXPECT_EQ(read.body->analysis.loading.point_fixings, analysis.loading.point_fixings) << trial;
  }
  // Keeps the test from passing on plates left almost untouched: over 300 trials this asks for
  // more than five accepted values a trial on average.
  EXPECT_GT(taken, 1500);
}

}  // namespace
}  // namespace kalvo
