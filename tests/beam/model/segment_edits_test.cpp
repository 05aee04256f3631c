// Random edits of the chain of segments against a model that follows every material point.
#include <random>

#include "tests/beam/model/material_model.h"

namespace kalvo::beam {
namespace {

// The size of a segment serves as its name, because edits leave it alone; small whole numbers pass
// through double unchanged.
int TagOf(const BeamSegment& segment) { return static_cast<int>(segment.size); }

// Makes each random edit twice, on the real beam and on the model, so that the two can be compared
// after every step. The seed fixes the sequence of draws, so adding, removing or reordering a Pick
// changes every edit after it.
class RandomEdits {
 public:
  explicit RandomEdits(unsigned seed) : random_(seed) {}

  void Step() {
    // An undefined beam allows only an insertion. Otherwise 5, 6 and 7 all fall to Carry, which
    // gives three steps in eight to new items, supports and loads.
    switch (Pick(0, BeamIsDefined(beam_) ? 7 : 0)) {
      case 0:
        return Insert(Side::kInside);
      case 1:
        return Insert(Side::kLeft);
      case 2:
        return Insert(Side::kRight);
      case 3:
        return Resize();
      case 4:
        // The last segment is never deleted, since the model needs at least one to place a point
        // or tell its length.
        if (beam_.segments.size() > 1) Delete();
        return;
      default:
        return Carry();
    }
  }

  const Beam& beam() const { return beam_; }
  const MaterialModel& model() const { return model_; }

 private:
  enum class Side { kLeft, kInside, kRight };

  int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

  // Whole millimetres keep every sum of positions exact.
  void Insert(Side side) {
    const double length = Pick(1, 200);
    double x_start = Pick(-100, 100);
    if (BeamIsDefined(beam_)) {
      // To the right the segment starts at or past the end, and to the left it ends at or before
      // the start. Inside, it starts between x_left and x_right - 1, though a long one may have
      // its midpoint past the end.
      x_start = beam_.x_right + Pick(0, 50);
      if (side == Side::kLeft) x_start = beam_.x_left - length - Pick(0, 50);
      if (side == Side::kInside) x_start = beam_.x_left + Pick(0, static_cast<int>(BeamLength(beam_)) - 1);
    }
    const int tag = next_tag_++;
    InsertSegment(beam_, {.x_start = x_start, .length = length, .size = static_cast<double>(tag)});
    // InsertSegment chooses the joint itself, so the model is told the index found in the beam.
    // The choice is therefore not checked here, only what it does to the things carried.
    const auto placed = std::ranges::find(beam_.segments, tag, TagOf);
    model_.Insert(static_cast<std::size_t>(std::distance(beam_.segments.begin(), placed)), tag, length);
  }

  // Needs a beam with at least one segment, or the range given to Pick would be empty.
  BeamSegment& AnySegment() {
    return *std::next(beam_.segments.begin(), Pick(0, static_cast<int>(beam_.segments.size()) - 1));
  }

  void Resize() {
    BeamSegment& segment = AnySegment();
    const double length = Pick(1, 200);
    model_.Resize(TagOf(segment), length);
    SetSegmentLength(beam_, segment, length);
  }

  void Delete() {
    BeamSegment& segment = AnySegment();
    // The tag is read first, because the reference is of no use once the segment is deleted.
    model_.Delete(TagOf(segment));
    DeleteSegment(beam_, segment);
  }

  // A joint or end now and then, so that the rules at joints are tried too.
  double AnyPosition() {
    if (Pick(0, 2) > 0) return Pick(0, static_cast<int>(BeamLength(beam_)));
    // The start of a segment, relative to the beam: 0 for the first one and a joint for any other.
    return AnySegment().x_start - beam_.x_left;
  }

  void Carry() {
    // The id is stored as modulus, stiffness or left intensity, by which the comparison recognises
    // each thing again. It is never reused, even when a load is skipped below.
    const int id = next_id_++;
    const double position = AnyPosition();
    switch (Pick(0, 2)) {
      case 0:
        ASSERT_TRUE(AddBeamItem(beam_, {.position = position, .modulus = static_cast<double>(id)}));
        return model_.AddItem(id, position);
      case 1:
        ASSERT_TRUE(AddBeamSupport(beam_, {SupportType::kHinge, position, static_cast<double>(id)}));
        return model_.AddSupport(id, position);
      default: {
        const double other = AnyPosition();
        // A load without length has no two ends to follow.
        if (other == position) return;
        AddDistributedLoad(beam_,
                           {std::min(position, other), std::max(position, other), static_cast<double>(id)});
        return model_.AddLoad(id, std::min(position, other), std::max(position, other));
      }
    }
  }

  std::mt19937 random_;
  Beam beam_;
  MaterialModel model_;
  int next_tag_ = 1;
  int next_id_ = 1;
};

TEST(SegmentEditsTest, EverythingStaysOnItsMaterialPointThroughRandomEdits) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    RandomEdits edits(seed);
    for (int step = 0; step < 300; ++step) {
      edits.Step();
      ExpectSameMaterialPoints(edits.beam(), edits.model(), TagOf);
      // Stops at the first differing step, since later ones would only repeat the difference.
      // Failed assertions inside Step are caught here too; seed and step together locate the edit.
      if (HasFailure()) FAIL() << "after step " << step;
    }
  }
}

}  // namespace
}  // namespace kalvo::beam
