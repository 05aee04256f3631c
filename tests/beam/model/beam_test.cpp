// The placement rules of segments, items, supports and loads.
#include "beam/model/beam.h"

#include <gmock/gmock.h>

namespace kalvo::beam {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Beam Chain(double x_left, std::initializer_list<double> lengths) {
  Beam beam;
  for (double length : lengths) {
    InsertSegment(beam, {.x_start = BeamIsDefined(beam) ? beam.x_right : x_left, .length = length});
  }
  return beam;
}

void AddForces(Beam& beam, std::initializer_list<double> positions) {
  for (double position : positions) ASSERT_TRUE(AddBeamItem(beam, {.position = position, .modulus = 1}));
}

BeamSegment& SegmentAt(Beam& beam, int index) { return *std::next(beam.segments.begin(), index); }

std::vector<double> Lengths(const Beam& beam) {
  std::vector<double> lengths;
  for (const BeamSegment& segment : beam.segments) lengths.push_back(segment.length);
  return lengths;
}

template <typename Records>
std::vector<double> Positions(const Records& records) {
  std::vector<double> positions;
  for (const auto& record : records) positions.push_back(record.position);
  return positions;
}

TEST(BeamTest, ASegmentGoesToTheJointNearestItsMidpoint) {
  const struct {
    double x_start;
    std::vector<double> lengths;
    double x_left;
    std::vector<double> forces;
  } cases[] = {
      {-50, {20, 100, 200}, -10, {50, 250}},  // left of the beam: the items move with the left end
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
    AddForces(beam, {50, 250});
    InsertSegment(beam, {.x_start = each.x_start, .length = 20});
    EXPECT_EQ(Lengths(beam), each.lengths);
    EXPECT_EQ(beam.x_left, each.x_left);
    EXPECT_EQ(beam.x_right, each.x_left + 320);
    EXPECT_EQ(Positions(BeamItems(beam)), each.forces);
  }
}

TEST(BeamTest, DeleteRemovesWhatLiesOnTheSegmentAfterTheBeamGrewLeftwards) {
  Beam beam = Chain(0, {100});
  AddForces(beam, {20, 80});
  InsertSegment(beam, {.x_start = -50, .length = 50});
  EXPECT_FALSE(DeleteSegment(beam, SegmentAt(beam, 1)));
  EXPECT_THAT(Positions(BeamItems(beam)), ElementsAre(20));
}

TEST(BeamTest, ShorteningAnInnerSegmentKeepsEverythingOnTheBeam) {
  Beam beam = Chain(0, {100, 30});
  AddForces(beam, {10, 35, 90, 110});
  AddBeamSupport(beam, {SupportType::kHinge, 100});
  AddDistributedLoad(beam, {20, 120, 1, 2});
  AddDistributedLoad(beam, {50, 70, 1, 1});
  AddDistributedLoad(beam, {60, 70, 1, 1});

  SetSegmentLength(beam, SegmentAt(beam, 0), 20);

  EXPECT_EQ(beam.x_right, 50);
  EXPECT_THAT(Positions(SegmentAt(beam, 0).items), ElementsAre(10));
  EXPECT_THAT(Positions(SegmentAt(beam, 1).items), ElementsAre(30, 35, 50));
  EXPECT_THAT(Positions(SegmentAt(beam, 1).supports), ElementsAre(50));
  EXPECT_THAT(beam.loads, ElementsAre(DistributedLoad{20, 50, 1, 2}));
}

TEST(BeamTest, DeletingClosesTheGapAndTheLastSegmentTakesClampsAndLoadsWithIt) {
  Beam beam = Chain(5, {100, 200});
  AddForces(beam, {100, 150});  // the one at the joint belongs to the left segment
  AddDistributedLoad(beam, {0, 300, 1, 1});
  beam.clamped_left = true;
  beam.material.young = 70000;

  EXPECT_FALSE(DeleteSegment(beam, SegmentAt(beam, 0)));
  EXPECT_EQ(beam.x_left, 5);
  EXPECT_EQ(beam.x_right, 205);
  EXPECT_THAT(Positions(BeamItems(beam)), ElementsAre(50));
  EXPECT_EQ(beam.loads.front().x_to, 200);

  EXPECT_TRUE(DeleteSegment(beam, SegmentAt(beam, 0)));
  EXPECT_THAT(beam.loads, IsEmpty());
  EXPECT_FALSE(beam.clamped_left);
  EXPECT_EQ(beam.material.young, 70000);
}

TEST(BeamTest, TheVeryEndIsOnTheBeamDespiteRounding) {
  Beam beam = Chain(37, {100.2});
  ASSERT_LT(BeamLength(beam), 100.2);
  EXPECT_TRUE(IsOnBeam(beam, 100.2));
  EXPECT_TRUE(AddBeamItem(beam, {.position = 100.2}));
  EXPECT_TRUE(AddBeamSupport(beam, {SupportType::kHinge, 100.2}));
  EXPECT_FALSE(IsOnBeam(beam, 100.2001));
  EXPECT_FALSE(AddBeamItem(beam, {.position = -0.0001}));
}

TEST(BeamTest, TheNearestOfAKindIsFoundMovedAndRemoved) {
  Beam beam = Chain(0, {100, 100});
  AddForces(beam, {40, 60});
  AddBeamItem(beam, {.kind = ItemKind::kMass, .position = 50});
  EXPECT_EQ(FindNearestItem(beam, 50, ItemKind::kInertia), nullptr);

  const BeamItem& first = *FindNearestItem(beam, 50, ItemKind::kRadialForce);
  EXPECT_EQ(first.position, 40);
  EXPECT_TRUE(MoveBeamItem(beam, first, {.position = 170}));
  EXPECT_THAT(Positions(SegmentAt(beam, 1).items), ElementsAre(170));

  EXPECT_TRUE(RemoveBeamItem(beam, *FindNearestItem(beam, 0, ItemKind::kMass)));
  EXPECT_THAT(Positions(BeamItems(beam)), ElementsAre(60, 170));
  EXPECT_EQ(FindSegmentAt(beam, 100), &SegmentAt(beam, 0));
  EXPECT_EQ(FindSegmentAt(beam, 999), &SegmentAt(beam, 1));
}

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
  EXPECT_EQ(item.vertical, 0);
  EXPECT_EQ(item.horizontal, 100);
  SetItemComponents(item, -5, 0);
  EXPECT_EQ(item.modulus, 5);
  EXPECT_EQ(item.angle, 180);
  SetItemComponents(item, 3, -3);
  EXPECT_DOUBLE_EQ(item.angle, -45);
}

}  // namespace
}  // namespace kalvo::beam
