// The placement rules of segments, items, supports and loads.
#include "beam/model/beam.h"

#include <gmock/gmock.h>

namespace kalvo::beam {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each segment after the first is inserted at the current right end, so the lengths appear in the
// order given: Chain(10, {100, 200}) has its joints at 10, 110 and 310.
Beam Chain(double x_left, std::initializer_list<double> lengths) {
  Beam beam;
  for (double length : lengths) {
    InsertSegment(beam, {.x_start = BeamIsDefined(beam) ? beam.x_right : x_left, .length = length});
  }
  return beam;
}

// Positions count from the left end of the beam, not from the world origin. A failed ASSERT leaves
// only this helper, and the calling test runs on with the failure recorded.
void AddForces(Beam& beam, std::initializer_list<double> positions) {
  for (double position : positions) ASSERT_TRUE(AddBeamItem(beam, {.position = position, .modulus = 1}));
}

// The index counts from the left end and must be below the number of segments; nothing here checks
// it.
BeamSegment& SegmentAt(Beam& beam, int index) { return *std::next(beam.segments.begin(), index); }

std::vector<double> Lengths(const Beam& beam) {
  std::vector<double> lengths;
  for (const BeamSegment& segment : beam.segments) lengths.push_back(segment.length);
  return lengths;
}

// Works for items and supports alike, since both have a position; the order of the records is
// kept.
template <typename Records>
std::vector<double> Positions(const Records& records) {
  std::vector<double> positions;
  for (const auto& record : records) positions.push_back(record.position);
  return positions;
}

// The new segment is 20 long, so its midpoint is x_start + 10, and the joints are at 10, 110 and
// 310. From 50 the midpoint 60 is equally far from 10 and 110, and the left joint wins; from 200
// it is 210, and 110 wins over 310. Only a midpoint left of the beam moves x_left: from 5 the
// midpoint is 15, so the beam still starts at 10 and the old segments shift right.
TEST(BeamTest, ASegmentGoesToTheJointNearestItsMidpoint) {
  const struct {
    double x_start;
    std::vector<double> lengths;
    double x_left;
    std::vector<double> forces;
  } cases[] = {
      {-50, {20, 100, 200}, -10, {70, 270}},  // left of the beam: the old segments stay where they are
      {5, {20, 100, 200}, 10, {70, 270}},
      {50, {20, 100, 200}, 10, {70, 270}},  // a tie between two joints
      {90, {100, 20, 200}, 10, {50, 270}},
      {200, {100, 20, 200}, 10, {50, 270}},  // a tie with the right end
      {201, {100, 200, 20}, 10, {50, 250}},
      {900, {100, 200, 20}, 10, {50, 250}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.x_start);
    Beam beam = Chain(10, {100, 200});
    // One force in the middle of each segment. A force moves by 20 when the new segment lands on
    // its left, even where x_left falls by 20 instead, because positions are relative to the left
    // end.
    AddForces(beam, {50, 250});
    InsertSegment(beam, {.x_start = each.x_start, .length = 20});
    EXPECT_EQ(Lengths(beam), each.lengths);
    EXPECT_EQ(beam.x_left, each.x_left);
    // The lengths always add up to 100 + 200 + 20, with no gap kept between the new segment and
    // the old ones.
    EXPECT_EQ(beam.x_right, each.x_left + 320);
    EXPECT_EQ(Positions(BeamItems(beam)), each.forces);
  }
}

TEST(BeamTest, WhatTheOldSegmentsCarryStaysOnThemWhenTheBeamGrowsLeftwards) {
  Beam beam = Chain(0, {100});
  AddForces(beam, {20, 80});
  AddBeamSupport(beam, {SupportType::kHinge, 100});
  AddDistributedLoad(beam, {0, 60, 1, 2});
  // The segment is asked for at -90 to -40 but is pushed against the beam, so it starts at -50.
  // Every position on the old segment then grows by 50, though its material has not moved in the
  // world.
  InsertSegment(beam, {.x_start = -90, .length = 50});
  EXPECT_EQ(beam.x_left, -50);
  EXPECT_THAT(Positions(SegmentAt(beam, 1).items), ElementsAre(70, 130));
  EXPECT_THAT(Positions(SegmentAt(beam, 1).supports), ElementsAre(150));
  // The load began at the old left end, which is now a joint. It must start at 50 and not stretch
  // over the new segment.
  EXPECT_THAT(beam.loads, ElementsAre(DistributedLoad{50, 110, 1, 2}));

  // False means that the beam still has a segment. Removing the new one has to undo the shift
  // exactly.
  EXPECT_FALSE(DeleteSegment(beam, SegmentAt(beam, 0)));
  EXPECT_THAT(Positions(BeamItems(beam)), ElementsAre(20, 80));
  EXPECT_THAT(beam.loads, ElementsAre(DistributedLoad{0, 60, 1, 2}));
}

// A load keeps its ends on their points of the segments: beyond the change it moves with them, across it
// it stretches, and the part that lay on removed material goes with it.
TEST(BeamTest, LoadsFollowTheSegmentsUnderThem) {
  enum Edit { kInsertAtJoint, kLengthenFirst, kShortenFirst, kDeleteFirst, kDeleteSecond };
  const struct {
    Edit edit;
    std::vector<DistributedLoad> loads;
  } cases[] = {
      {kInsertAtJoint, {{0, 100, 1, 1}, {170, 230, 2, 2}, {50, 200, 3, 3}}},
      {kLengthenFirst, {{0, 100, 1, 1}, {170, 230, 2, 2}, {50, 200, 3, 3}}},
      {kShortenFirst, {{0, 50, 1, 1}, {70, 130, 2, 2}, {50, 100, 3, 3}}},
      {kDeleteFirst, {{20, 80, 2, 2}, {0, 50, 3, 3}}},
      {kDeleteSecond, {{0, 100, 1, 1}, {50, 100, 3, 3}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.edit);
    Beam beam = Chain(10, {100, 100});
    // The first load ends at the joint, the second lies wholly on the second segment, and the
    // third crosses the joint with its ends given right to left.
    for (const DistributedLoad& load : {DistributedLoad{0, 100, 1, 1}, {120, 180, 2, 2}, {150, 50, 3, 3}}) {
      AddDistributedLoad(beam, load);
    }
    // The midpoint is 95 + 25 = 120, nearest to the joint at 110, so the segment goes between the
    // two. The load from 50 to 150 then stretches to 50 to 200, while the one ending at the joint
    // keeps its end at 100.
    if (each.edit == kInsertAtJoint) InsertSegment(beam, {.x_start = 95, .length = 50});
    if (each.edit == kLengthenFirst) SetSegmentLength(beam, SegmentAt(beam, 0), 150);
    if (each.edit == kShortenFirst) SetSegmentLength(beam, SegmentAt(beam, 0), 50);
    if (each.edit == kDeleteFirst) DeleteSegment(beam, SegmentAt(beam, 0));
    if (each.edit == kDeleteSecond) DeleteSegment(beam, SegmentAt(beam, 1));
    // The order in which a load stores its ends is not under test, so both are put left to right
    // before comparing.
    std::vector<DistributedLoad> ordered;
    for (const DistributedLoad& load : beam.loads) ordered.push_back(WithOrderedEnds(load));
    EXPECT_EQ(ordered, each.loads);
  }
}

TEST(BeamTest, DeletingClosesTheGapAndTheLastSegmentTakesClampsAndLoadsWithIt) {
  Beam beam = Chain(5, {100, 200});
  AddForces(beam, {100, 150});  // the one at the joint belongs to the left segment
  AddDistributedLoad(beam, {0, 300, 1, 1});
  beam.clamped_left = true;
  beam.material.young = 70000;

  // The right segment closes up to x = 5 and its force goes from 150 to 50. The force at 100
  // leaves with the left segment.
  EXPECT_FALSE(DeleteSegment(beam, SegmentAt(beam, 0)));
  EXPECT_EQ(beam.x_left, 5);
  EXPECT_EQ(beam.x_right, 205);
  EXPECT_THAT(Positions(BeamItems(beam)), ElementsAre(50));
  EXPECT_EQ(beam.loads.front().x_to, 200);

  // True reports that no segment is left. Clamps and loads go with the last one, but the material
  // stays for the next beam.
  EXPECT_TRUE(DeleteSegment(beam, SegmentAt(beam, 0)));
  EXPECT_THAT(beam.loads, IsEmpty());
  EXPECT_FALSE(beam.clamped_left);
  EXPECT_EQ(beam.material.young, 70000);
}

TEST(BeamTest, TheVeryEndIsOnTheBeamDespiteRounding) {
  Beam beam = Chain(37, {100.2});
  // 37 + 100.2 is rounded, and taking 37 away again gives slightly less than 100.2. Without this
  // gap the checks below would pass even with a plain comparison, so the test insists on it.
  ASSERT_LT(BeamLength(beam), 100.2);
  EXPECT_TRUE(IsOnBeam(beam, 100.2));
  EXPECT_TRUE(AddBeamItem(beam, {.position = 100.2}));
  EXPECT_TRUE(AddBeamSupport(beam, {SupportType::kHinge, 100.2}));
  // The allowance covers rounding only: a ten-thousandth beyond either end is already off the
  // beam.
  EXPECT_FALSE(IsOnBeam(beam, 100.2001));
  EXPECT_FALSE(AddBeamItem(beam, {.position = -0.0001}));
}

TEST(BeamTest, TheNearestOfAKindIsFoundMovedAndRemoved) {
  Beam beam = Chain(0, {100, 100});
  AddForces(beam, {40, 60});
  AddBeamItem(beam, {.kind = ItemKind::kMass, .position = 50});
  // With no item of the kind there is no nearest one, and the result is null, however many items
  // of other kinds lie about.
  EXPECT_EQ(FindNearestItem(beam, 50, ItemKind::kInertia), nullptr);

  // The mass at 50 is nearer but of another kind. The forces at 40 and 60 are equally far, and the
  // left one is found.
  const BeamItem& first = *FindNearestItem(beam, 50, ItemKind::kRadialForce);
  EXPECT_EQ(first.position, 40);
  // The move crosses the joint at 100, so the item must also change the segment that holds it, not
  // just its position.
  EXPECT_TRUE(MoveBeamItem(beam, first, {.position = 170}));
  EXPECT_THAT(Positions(SegmentAt(beam, 1).items), ElementsAre(170));

  EXPECT_TRUE(RemoveBeamItem(beam, *FindNearestItem(beam, 0, ItemKind::kMass)));
  EXPECT_THAT(Positions(BeamItems(beam)), ElementsAre(60, 170));
  // A joint belongs to the segment on its left, and a position past the end gives the last
  // segment.
  EXPECT_EQ(FindSegmentAt(beam, 100), &SegmentAt(beam, 0));
  EXPECT_EQ(FindSegmentAt(beam, 999), &SegmentAt(beam, 1));
}

// Mesh and torsional stiffness are worked out from a shape, so values left from the old one would
// be wrong for the new area of 800.
TEST(SegmentSectionTest, ANewShapeDropsTheMeshAndStiffnessOfTheOld) {
  SegmentSection section;
  section.mesh.nodes.resize(3);
  section.torsional_stiffness = 5e9;
  CopySectionFromEditor(section, {}, {.area = 800}, {});
  EXPECT_EQ(section.properties.area, 800);
  EXPECT_EQ(section.mesh, Mesh{});
  EXPECT_EQ(section.torsional_stiffness, 0);
}

TEST(BeamItemTest, TheTwoFormsOfADirectedItemAgree) {
  BeamItem item;
  SetItemModulusAndAngle(item, 100, 90);
  // The angle is in degrees from the vertical. The cosine of 90 degrees comes out near 6e-17 in
  // doubles, not 0, so the exact comparison demands that such a remainder be removed.
  EXPECT_EQ(item.vertical, 0);
  EXPECT_EQ(item.horizontal, 100);
  SetItemComponents(item, -5, 0);
  EXPECT_EQ(item.modulus, 5);
  // The modulus is never negative here: a vertical component of -5 becomes 5 at 180 degrees.
  EXPECT_EQ(item.angle, 180);
  SetItemComponents(item, 3, -3);
  EXPECT_DOUBLE_EQ(item.angle, -45);
}

}  // namespace
}  // namespace kalvo::beam
