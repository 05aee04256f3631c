// A model of a beam that follows every material point through edits of its segments, for tests of the
// rules that keep items, supports and loads on their segments.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "beam/model/beam.h"

namespace kalvo::beam {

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

// Items are known by their modulus, supports by their stiffness and loads by their left intensity.
inline void ExpectSameMaterialPoints(const Beam& beam, const MaterialModel& model,
                                     const std::function<int(const BeamSegment&)>& tag_of) {
  std::vector<int> tags;
  for (const BeamSegment& segment : beam.segments) tags.push_back(tag_of(segment));
  ASSERT_EQ(tags, model.tags());
  ASSERT_EQ(BeamLength(beam), model.length());

  std::map<int, double> items, expected_items, supports, expected_supports;
  std::map<int, int> item_segments, expected_item_segments;
  for (const BeamSegment& segment : beam.segments) {
    for (const BeamItem& item : segment.items) {
      items[static_cast<int>(item.modulus)] = item.position;
      item_segments[static_cast<int>(item.modulus)] = tag_of(segment);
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

}  // namespace kalvo::beam
