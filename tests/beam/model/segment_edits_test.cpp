// Random edits of the chain of segments against a model that follows every material point.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <random>

#include "beam/model/beam.h"

namespace kalvo::beam {
namespace {

// A point of a segment's material: which segment, and how far from its start.
struct Anchor {
  int segment = 0;
  double offset = 0;
};

struct ExpectedLoad {
  Anchor lower;
  Anchor upper;
};

// The beam as a user sees it: segments by their tags, and where on them each thing was put.
class MaterialModel {
 public:
  void Insert(std::size_t index, int tag, double length) {
    tags_.insert(tags_.begin() + static_cast<std::ptrdiff_t>(index), tag);
    lengths_[tag] = length;
    Normalise();
  }

  void Resize(int tag, double length) {
    for (auto* anchors : {&items_, &supports_}) {
      for (auto& [id, anchor] : *anchors) {
        if (anchor.segment == tag) anchor.offset = std::min(anchor.offset, length);
      }
    }
    std::erase_if(loads_, [&](const auto& each) {
      const ExpectedLoad& load = each.second;
      return load.lower.segment == tag && load.lower.offset >= length && load.upper.segment == tag;
    });
    for (auto& [id, load] : loads_) {
      for (Anchor* anchor : {&load.lower, &load.upper}) {
        if (anchor->segment == tag) anchor->offset = std::min(anchor->offset, length);
      }
    }
    lengths_[tag] = length;
    Normalise();
  }

  // What lay on it comes to the joint that closes the gap.
  void Delete(int tag) {
    const auto at = std::ranges::find(tags_, tag);
    const int previous = at == tags_.begin() ? -1 : *std::prev(at);
    const int next = std::next(at) == tags_.end() ? -1 : *std::next(at);
    tags_.erase(at);
    for (auto* anchors : {&items_, &supports_}) {
      std::erase_if(*anchors, [&](const auto& each) { return each.second.segment == tag; });
    }
    std::erase_if(loads_, [&](const auto& each) {
      return each.second.lower.segment == tag && each.second.upper.segment == tag;
    });
    for (auto& [id, load] : loads_) {
      if (load.lower.segment == tag) load.lower = {next, 0};
      if (load.upper.segment == tag) load.upper = {previous, lengths_[previous]};
    }
    Normalise();
  }

  // An item or support belongs to the first segment that holds its position: the left one at a joint.
  Anchor PointAt(double position) const {
    double start = 0;
    for (int tag : tags_) {
      if (position <= start + lengths_.at(tag)) return {tag, position - start};
      start += lengths_.at(tag);
    }
    return {tags_.back(), lengths_.at(tags_.back())};
  }

  void AddItem(int id, double position) { items_[id] = PointAt(position); }
  void AddSupport(int id, double position) { supports_[id] = PointAt(position); }
  void AddLoad(int id, double from, double to) {
    loads_[id] = {PointAt(from), PointAt(to)};
    Normalise();
  }

  double Position(const Anchor& anchor) const {
    double start = 0;
    for (int tag : tags_) {
      if (tag == anchor.segment) return start + anchor.offset;
      start += lengths_.at(tag);
    }
    ADD_FAILURE() << "no segment " << anchor.segment;
    return 0;
  }

  const std::vector<int>& tags() const { return tags_; }
  const std::map<int, Anchor>& items() const { return items_; }
  const std::map<int, Anchor>& supports() const { return supports_; }
  const std::map<int, ExpectedLoad>& loads() const { return loads_; }
  double length() const { return Position({tags_.back(), lengths_.at(tags_.back())}); }

 private:
  // A load's lower end at a joint lies on the segment to its right, its upper end on the one to its left.
  void Normalise() {
    for (auto& [id, load] : loads_) {
      const auto lower = std::ranges::find(tags_, load.lower.segment);
      if (load.lower.offset == lengths_[load.lower.segment] && std::next(lower) != tags_.end()) {
        load.lower = {*std::next(lower), 0};
      }
      const auto upper = std::ranges::find(tags_, load.upper.segment);
      if (load.upper.offset == 0 && upper != tags_.begin()) {
        load.upper = {*std::prev(upper), lengths_[*std::prev(upper)]};
      }
    }
  }

  std::vector<int> tags_;
  std::map<int, double> lengths_;
  std::map<int, Anchor> items_;
  std::map<int, Anchor> supports_;
  std::map<int, ExpectedLoad> loads_;
};

int TagOf(const BeamSegment& segment) { return static_cast<int>(segment.size); }

void ExpectSameMaterialPoints(const Beam& beam, const MaterialModel& model) {
  std::vector<int> tags;
  for (const BeamSegment& segment : beam.segments) tags.push_back(TagOf(segment));
  ASSERT_EQ(tags, model.tags());
  ASSERT_EQ(BeamLength(beam), model.length());

  std::map<int, double> items, expected_items, supports, expected_supports;
  std::map<int, int> item_segments, expected_item_segments;
  for (const BeamSegment& segment : beam.segments) {
    for (const BeamItem& item : segment.items) {
      items[static_cast<int>(item.modulus)] = item.position;
      item_segments[static_cast<int>(item.modulus)] = TagOf(segment);
    }
    for (const BeamSupport& support : segment.supports) {
      supports[static_cast<int>(support.stiffness)] = support.position;
    }
  }
  for (const auto& [id, anchor] : model.items()) {
    expected_items[id] = model.Position(anchor);
    expected_item_segments[id] = anchor.segment;
  }
  for (const auto& [id, anchor] : model.supports()) expected_supports[id] = model.Position(anchor);
  EXPECT_EQ(items, expected_items);
  EXPECT_EQ(item_segments, expected_item_segments);
  EXPECT_EQ(supports, expected_supports);

  std::map<int, std::pair<double, double>> loads, expected_loads;
  for (const DistributedLoad& load : beam.loads)
    loads[static_cast<int>(load.q_from)] = {load.x_from, load.x_to};
  for (const auto& [id, load] : model.loads()) {
    expected_loads[id] = {model.Position(load.lower), model.Position(load.upper)};
  }
  EXPECT_EQ(loads, expected_loads);
}

class RandomEdits {
 public:
  explicit RandomEdits(unsigned seed) : random_(seed) {}

  void Step() {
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
      x_start = beam_.x_right + Pick(0, 50);
      if (side == Side::kLeft) x_start = beam_.x_left - length - Pick(0, 50);
      if (side == Side::kInside) x_start = beam_.x_left + Pick(0, static_cast<int>(BeamLength(beam_)) - 1);
    }
    const int tag = next_tag_++;
    InsertSegment(beam_, {.x_start = x_start, .length = length, .size = static_cast<double>(tag)});
    const auto placed = std::ranges::find(beam_.segments, tag, TagOf);
    model_.Insert(static_cast<std::size_t>(std::distance(beam_.segments.begin(), placed)), tag, length);
  }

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
    model_.Delete(TagOf(segment));
    DeleteSegment(beam_, segment);
  }

  // A joint or end now and then, so that the rules at joints are tried too.
  double AnyPosition() {
    if (Pick(0, 2) > 0) return Pick(0, static_cast<int>(BeamLength(beam_)));
    return AnySegment().x_start - beam_.x_left;
  }

  void Carry() {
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
      ExpectSameMaterialPoints(edits.beam(), edits.model());
      if (HasFailure()) FAIL() << "after step " << step;
    }
  }
}

}  // namespace
}  // namespace kalvo::beam
