// Random beams built as the dialogs build them: whatever a dialog takes, the file keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "beam/app/files/beam_archive.h"
#include "tests/support/random_values.h"

namespace kalvo::beam {
namespace {

// Puts random edits on a beam, writes the beam as an archive, reads it back and compares the two.
// BeamEdits draws the values and runs them through check functions before it touches the beam, so
// a refused edit returns false and leaves the beam as it was. The test adds up the accepted edits
// over its trials, so a generator whose draws are mostly refused fails it rather than passing on
// nearly empty beams. Numbers are compared exactly; items and supports are sorted first.
constexpr ItemKind kKinds[] = {ItemKind::kRadialForce,   ItemKind::kAxialForce, ItemKind::kBendingMoment,
                               ItemKind::kTorsionMoment, ItemKind::kInertia,    ItemKind::kMass};

// One edit as a dialog makes it; false when its rule refuses the values, which then change nothing.
class BeamEdits {
 public:
  explicit BeamEdits(double seed) : values_(seed) {}

  bool EditAtRandom(Beam& beam) {
    // An undefined beam takes a segment whatever is drawn, because the other edits need a length
    // to place things on, a segment to pick or a beam to belong to.
    const int edit = BeamIsDefined(beam) ? values_.Index(7) : 0;
    switch (edit) {
      case 0:
      case 1:
        return AddSegment(beam);
      case 2:
        return ResizeSegment(beam);
      case 3:
        return AddItem(beam);
      case 4:
        return AddSupport(beam);
      case 5:
        return AddLoad(beam);
      default:
        return SetMaterial(beam);
    }
  }

 private:
  double Position(const Beam& beam) { return values_.Value(0, BeamLength(beam), {0, BeamLength(beam)}); }

  bool AddSegment(Beam& beam) {
    BeamSegment segment{.x_start = values_.Value(-1000, 1000),
                        .length = values_.Value(1e-3, 500, {0, 1e-300})};
    // The check comes before the insertion, which moves the segment away. The third argument is
    // false for a segment not yet in the beam and true in ResizeSegment, where it already is.
    if (CheckSegmentLength(beam, segment, false, segment.length) != SegmentLengthFault::kNone) return false;
    InsertSegment(beam, std::move(segment));
    return true;
  }

  bool ResizeSegment(Beam& beam) {
    auto segment = std::next(beam.segments.begin(), values_.Index(beam.segments.size()));
    const double length = values_.Value(1e-3, 500, {0, 1e-300});
    if (CheckSegmentLength(beam, *segment, true, length) != SegmentLengthFault::kNone) return false;
    SetSegmentLength(beam, *segment, length);
    return true;
  }

  bool AddItem(Beam& beam) {
    BeamItem item{.kind = kKinds[values_.Index(std::size(kKinds))], .position = Position(beam)};
    // These two kinds take a modulus with an angle; the others get a signed modulus alone, and
    // their angle keeps its default.
    if (item.kind == ItemKind::kRadialForce || item.kind == ItemKind::kBendingMoment) {
      SetItemModulusAndAngle(item, values_.Value(-1e4, 1e4, {0}), values_.Value(-360, 360));
    } else {
      item.modulus = values_.Value(-1e4, 1e4, {0});
    }
    if (!IsOnBeam(beam, item.position) || !HasItemValue(item)) return false;
    return AddBeamItem(beam, item);
  }

  bool AddSupport(Beam& beam) {
    // Support types are numbered from 1 and Index counts from 0, so an index of 2 gives type 3.
    const BeamSupport support{.type = static_cast<SupportType>(1 + values_.Index(4)),
                              .position = Position(beam),
                              .stiffness = values_.Value(-1e5, 1e5, {0})};
    if (!IsOnBeam(beam, support.position) || !HasSupportStiffness(support)) return false;
    return AddBeamSupport(beam, support);
  }

  bool AddLoad(Beam& beam) {
    const DistributedLoad load{.x_from = Position(beam),
                               .x_to = Position(beam),
                               .q_from = values_.Value(-100, 100, {0}),
                               .q_to = values_.Value(-100, 100, {0}),
                               .plane = values_.Chance(0.5) ? LoadPlane::kVertical : LoadPlane::kHorizontal};
    // The two ends are drawn independently and may come out reversed or equal. The span check
    // decides on equal ends; reversed ones are put in order on insertion.
    if (!IsOnBeam(beam, load.x_from) || !IsOnBeam(beam, load.x_to) || !HasLoadIntensity(load) ||
        !HasLoadSpanOn(beam, load)) {
      return false;
    }
    AddDistributedLoad(beam, WithOrderedEnds(load));
    return true;
  }

  bool SetMaterial(Beam& beam) {
    // The values go into a copy, so a refusal at a later range cannot leave the beam with half of
    // a new material.
    Material material = beam.material;
    for (const MaterialRange& range : kMaterialRanges) {
      const double value = values_.Value(range.lowest, range.highest, {range.lowest, range.highest});
      if (!range.Admits(value)) return false;
      material.*range.value = value;
    }
    beam.material = material;
    return true;
  }

  RandomValues values_;
};

// An item or a support at a joint may come back on the segment at its other side, which changes the order
// of the lists but nothing that acts on the beam.
std::vector<BeamItem> SortedItems(const Beam& beam) {
  std::vector<BeamItem> items = BeamItems(beam);
  std::ranges::sort(items, {}, [](const BeamItem& item) {
    return std::tuple(item.position, static_cast<int>(item.kind), item.modulus, item.angle);
  });
  return items;
}

std::vector<BeamSupport> SortedSupports(const Beam& beam) {
  std::vector<BeamSupport> supports = BeamSupports(beam);
  std::ranges::sort(supports, {}, [](const BeamSupport& support) {
    return std::tuple(support.position, static_cast<int>(support.type), support.stiffness);
  });
  return supports;
}

void ExpectSameBeam(const Beam& loaded, const Beam& saved, int trial) {
  // The loop below tests only the first iterator against its end, so the sizes must agree before
  // it runs. A failure here leaves this function, not the whole test.
  ASSERT_EQ(loaded.segments.size(), saved.segments.size()) << trial;
  for (auto a = loaded.segments.begin(), b = saved.segments.begin(); a != loaded.segments.end(); ++a, ++b) {
    EXPECT_EQ(a->x_start, b->x_start) << trial;
    EXPECT_EQ(a->length, b->length) << trial;
  }
  EXPECT_EQ(loaded.x_left, saved.x_left) << trial;
  EXPECT_EQ(loaded.x_right, saved.x_right) << trial;
  EXPECT_EQ(SortedItems(loaded), SortedItems(saved)) << trial;
  EXPECT_EQ(SortedSupports(loaded), SortedSupports(saved)) << trial;
  // Loads are compared in list order, unlike items and supports, so the archive must keep their
  // sequence.
  EXPECT_TRUE(std::ranges::equal(loaded.loads, saved.loads)) << trial;
  EXPECT_EQ(loaded.material, saved.material) << trial;
}

TEST(BeamRoundTrip, WhatTheDialogsTakeIsSavedAndLoadedBackAsItWas) {
  int taken = 0;
  for (int trial = 0; trial < 300; ++trial) {
    BeamEdits edits(trial + 0.25);
    BeamDocument document;
    // A bool adds 0 or 1, so this counts the accepted edits.
    for (int edit = 0; edit < 40; ++edit) taken += edits.EditAtRandom(document.beam);
    if (!BeamIsDefined(document.beam)) continue;  // saved as the header alone
    ByteWriter out;
    WriteBeamArchive(out, document, ViewTransform{});
    ASSERT_TRUE(out.Ok()) << "trial " << trial << ": a beam that the dialogs made cannot be saved";
    ByteReader in(out.Data());
    BeamDocument loaded;
    ViewTransform view;
    ASSERT_TRUE(ReadBeamArchive(in, loaded, view)) << "trial " << trial << ": " << in.Refusal();
    ExpectSameBeam(loaded.beam, document.beam, trial);
  }
  // There are 300 * 40 = 12000 attempts, so more than a quarter must be accepted.
  EXPECT_GT(taken, 3000);  // the dialogs' rules leave most edits standing
}

}  // namespace
}  // namespace kalvo::beam
