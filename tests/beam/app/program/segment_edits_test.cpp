// Drawing, resizing and deleting segments keeps what the beam carries on its points of the segments.
#include <random>

#include "platform/system/text.h"
#include "tests/beam/app/program/marvek_test.h"
#include "tests/beam/model/material_model.h"

namespace kalvo::beam {
namespace {

using namespace control;
using testing::ElementsAre;

// Edits segments through the program's windows and checks where supports, items and loads end up,
// first with worked positions and then with random steps. RandomWindowEdits carries out a step
// both in the windows and on a MaterialModel, and Check compares the two. Its tags_ map ties them
// together by giving a segment's address the id used in the model, so segments must keep their
// addresses while others are inserted or deleted.
template <typename Records>
std::vector<double> Positions(const Records& records) {
  std::vector<double> positions;
  for (const auto& record : records) positions.push_back(record.position);
  return positions;
}

class RandomWindowEdits;

class SegmentEditsTest : public MarvekTest {
 protected:
  // RandomWindowEdits is not a fixture itself but calls the protected helpers and uses the driver.
  friend RandomWindowEdits;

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
  AddSegment("130", 20, 20);
  Place("Опора", {{kPosition, "30"}});
  Place("Опора", {{kPosition, "130"}});
  Place("Радиальная сила", {{kPosition, "80"}, {kVertical, "-100"}});
  AddLoad("40", "120");
  const double right_end = beam().x_right;

  DrawSegmentLeftwards("50");

  ASSERT_EQ(beam().segments.size(), 2u);
  EXPECT_EQ(beam().x_right, right_end) << "the old segment stays where it was drawn";
  ASSERT_EQ(BeamLength(beam()), 180);
  // Positions count from the left end, which moved 50 further left, so all of them grow by 50:
  // supports 30 and 130 become 80 and 180, the force goes from 80 to 130 and the load from 40..120
  // to 90..170.
  EXPECT_THAT(Positions(BeamSupports(beam())), ElementsAre(80, 180)) << "one stays at the right end";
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
  // The new 50 goes in at the joint at 100. The load on the second segment moves as a whole, from
  // 120..180 to 170..230; the one across the joint keeps its start at 50 and its end goes from 150
  // to 200.
  EXPECT_THAT(beam().loads, ElementsAre(DistributedLoad{170, 230, -1, -1}, DistributedLoad{50, 200, -1, -1}));

  // Position 120 hits the inserted segment, now at 100..150. Shrinking it to 20 moves everything
  // to its right back by 30.
  EditSegmentAt(120, {{kLength, "20"}});
  EXPECT_THAT(beam().loads, ElementsAre(DistributedLoad{140, 200, -1, -1}, DistributedLoad{50, 170, -1, -1}));

  EditSegmentAt(110, {}, kDelete);
  // Deleting the remaining 20 brings both loads back to where they were first placed.
  EXPECT_THAT(beam().loads, ElementsAre(DistributedLoad{120, 180, -1, -1}, DistributedLoad{50, 150, -1, -1}));
}

// Segments drawn at both ends and inside, resized and deleted through their dialogs, with items, supports
// and loads placed in between: each stays on its point of the segment that carries it.
class RandomWindowEdits {
 public:
  RandomWindowEdits(SegmentEditsTest& user, unsigned seed) : user_(user), random_(seed) {}

  void Step() {
    // Pick includes both bounds, so there are nine outcomes: three insert, and 7 and 8 both add a
    // load. An undefined beam can only get a segment.
    switch (Pick(0, BeamIsDefined(beam()) ? 8 : 0)) {
      case 0:
      case 1:
      case 2:
        return Insert(Pick(0, 2));
      case 3:
        return Resize();
      case 4:
        // The last segment is kept, so the beam stays defined after the first insertion.
        if (beam().segments.size() > 1) Delete();
        return;
      case 5:
        return AddForce();
      case 6:
        return AddSupport();
      default:
        return AddLoad();
    }
  }

  void Check() const {
    ExpectSameMaterialPoints(beam(), model_,
                             [this](const BeamSegment& segment) { return tags_.at(&segment); });
  }

 private:
  Beam& beam() const { return user_.beam(); }
  Driver& driver() const { return user_.driver; }
  int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  // Six significant digits are enough here because the lengths, positions and ids typed in are
  // small whole numbers.
  static std::string Text(double value) { return Format("%g", value); }

  // 0 from the left end leftwards, 1 from the right end rightwards, 2 from a point inside.
  void Insert(int side) {
    const double length = Pick(10, 150);
    driver().Menu("Задать/Сегмент");
    if (!BeamIsDefined(beam())) {
      user_.Click({30, 70});
      user_.Click({50, 80});
    } else {
      const double from = side == 0 ? 0 : side == 1 ? BeamLength(beam()) : Pick(0, BeamLength(beam()) - 1);
      user_.ClickBeam(from);
      user_.Click({beam().x_left + from + (side == 0 ? -20 : 20), beam().axis_y + 10});
    }
    user_.DrawRectangleSection(20, 20);
    user_.Confirm({{kLength, Text(length).c_str()}});
    std::size_t index = 0;
    // The new segment is the one without a tag, and its place in the beam is the index given to
    // the model. If there is none, the assertion below returns before the end iterator is
    // dereferenced.
    for (const BeamSegment& segment : beam().segments) {
      if (!tags_.contains(&segment)) break;
      ++index;
    }
    ASSERT_LT(index, beam().segments.size());
    tags_[&*std::next(beam().segments.begin(), index)] = next_id_;
    model_.Insert(index, next_id_++, length);
  }

  const BeamSegment& AnySegment(double& middle) {
    const int index = Pick(0, static_cast<int>(beam().segments.size()) - 1);
    const BeamSegment& segment = *std::next(beam().segments.begin(), index);
    // Counted from the beam's left end, as clicks are. The middle keeps the click away from the
    // joints, where two segments meet.
    middle = segment.x_start - beam().x_left + segment.length / 2;
    return segment;
  }

  void Resize() {
    double middle = 0;
    const BeamSegment& segment = AnySegment(middle);
    const double length = Pick(10, 150);
    model_.Resize(tags_.at(&segment), length);
    user_.EditSegmentAt(middle, {{kLength, Text(length).c_str()}});
  }

  void Delete() {
    double middle = 0;
    const BeamSegment& segment = AnySegment(middle);
    model_.Delete(tags_.at(&segment));
    // The tag goes before the window deletes the segment: afterwards the reference is dead, and a
    // later segment at the same address would pass for a known one.
    tags_.erase(&segment);
    user_.EditSegmentAt(middle, {}, kDelete);
  }

  double AnyPosition() {
    double joint = 0;
    // One draw in three takes the start of a segment, so joints come up far more often than whole
    // numbers picked along the beam would give.
    if (Pick(0, 2) == 0) return AnySegment(joint).x_start - beam().x_left;
    return Pick(0, BeamLength(beam()));
  }

  void AddForce() {
    const int id = next_id_++;
    const double position = AnyPosition();
    // The id is also the force's vertical component, which lets the record in the beam be told
    // apart from the others. Ids start at 1, as a force of 0 would be refused.
    user_.Place("Радиальная сила", {{kPosition, Text(position).c_str()}, {kVertical, Text(id).c_str()}});
    model_.AddItem(id, position);
  }

  void AddSupport() {
    const int id = next_id_++;
    const double position = AnyPosition();
    driver().Menu("Задать/Опора");
    user_.ClickBeam(10);
    driver().Choose(kSupportType, 3);
    user_.Confirm({{kStiffness, Text(id).c_str()}, {kPosition, Text(position).c_str()}});
    model_.AddSupport(id, position);
  }

  void AddLoad() {
    const double from = AnyPosition(), to = AnyPosition();
    // The dialog refuses equal bounds, so such a draw is dropped before an id is used or a window
    // opened.
    if (from == to) return;
    const int id = next_id_++;
    driver().Menu("Задать/Распределенная нагрузка");
    user_.ClickBeam(10);
    user_.ClickBeam(30);
    user_.Confirm({{kLeftBound, Text(std::min(from, to)).c_str()},
                   {kRightBound, Text(std::max(from, to)).c_str()},
                   {kLeftIntensity, Text(id).c_str()},
                   {kRightIntensity, Text(id).c_str()}});
    model_.AddLoad(id, std::min(from, to), std::max(from, to));
  }

  SegmentEditsTest& user_;
  std::mt19937 random_;
  MaterialModel model_;
  std::map<const BeamSegment*, int> tags_;
  int next_id_ = 1;
};

TEST_F(SegmentEditsTest, RandomEditsInTheWindowsKeepEverythingOnItsPoint) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    // Every seed starts with an empty beam, to match the empty model and tags of the new
    // RandomWindowEdits.
    driver.MenuDroppingChanges("Файл/Новый");
    RandomWindowEdits edits(*this, seed);
    for (int step = 0; step < 40; ++step) {
      edits.Step();
      edits.Check();
      // A failed assertion inside Step or Check leaves only that function, so the loop has to stop
      // here; later steps would merely repeat the first mismatch.
      if (HasFailure()) FAIL() << "after step " << step;
    }
  }
}

}  // namespace
}  // namespace kalvo::beam
