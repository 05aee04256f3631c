// Drawing, resizing and deleting segments keeps what the beam carries on its points of the segments.
#include "tests/beam/app/program/marvek_test.h"

namespace kalvo::beam {
namespace {

using namespace control;
using testing::ElementsAre;

template <typename Records>
std::vector<double> Positions(const Records& records) {
  std::vector<double> positions;
  for (const auto& record : records) positions.push_back(record.position);
  return positions;
}

class SegmentEditsTest : public MarvekTest {
 protected:
  // From a click at the beam's left end to one `length` further left.
  void DrawSegmentLeftwards(const char* length) {
    driver.Menu("Задать/Сегмент");
    Click({beam().x_left, beam().axis_y});
    Click({beam().x_left - 50, beam().axis_y + 10});
    DrawRectangleSection(20, 20);
    Confirm({{kLength, length}});
  }

  void AddLoad(const char* from, const char* to) {
    driver.Menu("Задать/Распределенная нагрузка");
    ClickBeam(10);
    ClickBeam(30);
    Confirm({{kLeftBound, from}, {kRightBound, to}, {kLeftIntensity, "-1"}, {kRightIntensity, "-1"}});
  }

  void EditSegmentAt(double position, Entries entries, int button = kOk) {
    driver.Menu("Задать/Сегмент");
    ClickBeam(position, MouseButton::kRight);
    for (const auto& [id, entry] : entries) driver.Fill(id, entry);
    driver.Press(button);
  }
};

TEST_F(SegmentEditsTest, ASegmentDrawnLeftwardsLeavesSupportsAndForcesOnTheirPoints) {
  AddSegment("160", 20, 20);
  Place("Опора", {{kPosition, "30"}});
  Place("Опора", {{kPosition, "130"}});
  Place("Радиальная сила", {{kPosition, "80"}, {kVertical, "-100"}});
  AddLoad("40", "120");
  const double right_end = beam().x_right;

  DrawSegmentLeftwards("50");

  ASSERT_EQ(beam().segments.size(), 2u);
  EXPECT_EQ(beam().x_right, right_end) << "the old segment stays where it was drawn";
  EXPECT_THAT(Positions(BeamSupports(beam())), ElementsAre(80, 180));
  EXPECT_THAT(Positions(BeamItems(beam())), ElementsAre(130));
  EXPECT_THAT(beam().loads, ElementsAre(DistributedLoad{90, 170, -1, -1}));
  EXPECT_TRUE(beam().segments.front().supports.empty());
}

TEST_F(SegmentEditsTest, ALoadMovesWithItsSegmentWhenASegmentIsInsertedResizedOrDeleted) {
  AddSegment("100", 20, 20);
  AddSegment("100", 20, 20);
  AddLoad("120", "180");
  AddLoad("50", "150");

  // A segment drawn over the joint goes in before the second segment.
  driver.Menu("Задать/Сегмент");
  ClickBeam(90);
  ClickBeam(110);
  DrawRectangleSection(20, 20);
  Confirm({{kLength, "50"}});
  ASSERT_EQ(beam().segments.size(), 3u);
  EXPECT_THAT(beam().loads, ElementsAre(DistributedLoad{170, 230, -1, -1}, DistributedLoad{50, 200, -1, -1}));

  EditSegmentAt(120, {{kLength, "20"}});
  EXPECT_THAT(beam().loads, ElementsAre(DistributedLoad{140, 200, -1, -1}, DistributedLoad{50, 170, -1, -1}));

  EditSegmentAt(110, {}, kDelete);
  EXPECT_THAT(beam().loads, ElementsAre(DistributedLoad{120, 180, -1, -1}, DistributedLoad{50, 150, -1, -1}));
}

}  // namespace
}  // namespace kalvo::beam
