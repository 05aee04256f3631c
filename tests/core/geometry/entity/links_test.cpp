// Handles, and the links of entities through detaching, moving, copying and mirroring.
#include "core/geometry/entity/links.h"

#include "core/geometry/entity/transform.h"
#include "tests/core/geometry/drawing_checks.h"

namespace kalvo {
namespace {

using enum ConstructionCode;

TEST(Drawing, AHandleServesEveryCopyAndDiesWithItsEntity) {
  Drawing drawing;
  const EntityHandle point = drawing.Add(NewPointEntity({1, 2}));
  // The x of 50 has no effect: the line goes through the node at (1,2), and its second point is
  // set 10 above.
  const EntityHandle line = BuildVerticalLineThroughNode(drawing, {50, 50}, {point, 0});
  const Drawing copy = drawing;

  EXPECT_TRUE(drawing.RemoveEntity(point));
  EXPECT_FALSE(drawing.RemoveEntity(point));
  EXPECT_EQ(drawing[line].code, kFree);
  // Two new points take the place of the two old entities. If a handle were a mere position in the
  // storage, the old ones would now find the new points.
  drawing.Clear();
  drawing.Add(NewPointEntity({3, 4}));
  drawing.Add(NewPointEntity({5, 6}));
  EXPECT_FALSE(drawing.Find(point) || drawing.Find(line));

  // The copy was made before the removal, so the same handles still lead to its own entities
  // there.
  EXPECT_EQ(copy.MainEntityList(), HandleList{point});
  EXPECT_EQ(copy.AuxEntityList(), HandleList{line});
  EXPECT_EQ(ShapeOf<Line2D>(copy, line), (Line2D{{1, 2}, {1, 12}}));
  EXPECT_TRUE(LinksAreValid(copy));
}

TEST(Links, DetachingLeavesWhatTheOtherParentsDefine) {
  Drawing drawing;
  const Link a{drawing.Add(NewSegmentEntity({{0, 0}, {1, 0}}))};
  const Link b{drawing.Add(NewCircleEntity({{0, 0}, 1}))};
  const Link c{drawing.Add(NewPointEntity({0, 1}))};
  // A link names an entity and one of its ends, while detaching goes by the entity alone. In the
  // row with links to both `a` and `a_end`, both go at once.
  const Link a_end{a.entity, 1};
  const struct {
    int code;
    Links links;
    Link gone;
    // What is left decides the new code: 20 with {b, a} becomes 16 when b goes and 18 when a goes.
    // A parent that is not linked changes nothing, as in the second row.
    int new_code;
    // The remaining links normally close up, but 24 turns into 23 with an empty first link, so
    // that `c` keeps its place as the second.
    Links new_links;
  } cases[] = {
      {1, {a}, a, 0, {}},
      {1, {a}, b, 1, {a}},
      {3, {}, a, 3, {}},
      {5, {a, b}, a, 16, {b}},
      {17, {a, b}, b, 16, {a}},
      {7, {a, b}, a, 6, {b}},
      {9, {a, b}, b, 8, {a}},
      {15, {a, c}, a, 14, {c}},
      {19, {a, b}, a, 18, {b}},
      {20, {b, a}, b, 16, {a}},
      {20, {b, a}, a, 18, {b}},
      {22, {c, a_end}, c, 21, {a_end}},
      {22, {a, a_end}, a, 0, {}},
      {25, {a_end, c}, c, 21, {a_end}},
      {23, {Link(), c}, c, 0, {}},
      {24, {a, c}, a, 23, {Link(), c}},
      {26, {c}, c, 3, {}},
      {27, {c}, c, 4, {}},
      {28, {a, c}, a, 14, {c}},
      {29, {a, b, c}, b, 28, {a, c}},
      {29, {a, b, c}, a, 28, {b, c}},
  };
  for (const auto& row : cases) {
    // The shape is the same bare point in each row, so the outcome rests on the code and the links
    // alone.
    const EntityHandle entity = drawing.Add({Point2D(), kFinite, ConstructionCode{row.code}, row.links});
    EXPECT_EQ(DetachFromParent(drawing, entity, row.gone.entity), ConstructionCode{row.new_code}) << row.code;
    EXPECT_EQ(drawing[entity].links, row.new_links) << row.code;
  }
}

TEST(Links, ASegmentMovedAloneKeepsItsOwnEnds) {
  Drawing drawing;
  const Link a{drawing.Add(NewPointEntity({0, 0}))};
  const Link b{drawing.Add(NewPointEntity({10, 0}))};
  const EntityHandle segment = BuildSegmentBetweenNodes(drawing, {{0, 0}, {10, 0}}, a, b);
  TranslateAllEntities(drawing, {segment}, {0, 5});
  DetachSetFromOutside(drawing, {segment});
  // The ends come out exchanged: when one node lets go, the end on the remaining node becomes the
  // first, and that order stays when the second node goes too.
  EXPECT_EQ(ShapeOf<Line2D>(drawing, segment), (Line2D{{10, 5}, {0, 5}}));
  EXPECT_EQ(drawing[segment].code, kFree);
}

TEST(Links, ACopiedCircleKeepsTheCopiedPoints) {
  Drawing drawing;
  const std::array<Point2D, 3> through{{{0, 0}, {10, 10}, {20, 0}}};
  std::array<EntityHandle, 3> points;
  for (int i = 0; i < 3; ++i) points[i] = drawing.Add(NewPointEntity(through[i]));
  const EntityHandle circle = BuildCircleThrough3Points(drawing, kFinite, through, points);
  drawing[circle].flags |= kSelected | kMarked;

  // The circle stands before its points in the list, so its links can be redirected only with
  // knowledge of copies that come later. The first point is not copied, which leaves the copy a
  // circle through two points.
  const HandleList copies = DuplicateEntities(drawing, {circle, points[1], points[2]});
  EXPECT_EQ(drawing[copies[0]].code, kCircleThroughTwoPoints);
  EXPECT_EQ(drawing[copies[0]].links, (Links{Link{copies[1]}, Link{copies[2]}}));
  // The selection and the mark stay with the original; a copy starts with neither.
  EXPECT_EQ(drawing[copies[0]].flags, kFinite);
  EXPECT_EQ(drawing[circle].code, kCircleThroughThreePoints);
}

// Segments and arcs that hang on each other's ends in every way.
Drawing LinkedOutline() {
  Drawing drawing;
  const Link point{drawing.Add(NewPointEntity({0, 0}))};
  const EntityHandle base = BuildSegmentBetweenNodes(drawing, {{10, 1}, {20, 3}}, {}, {});
  const EntityHandle bridge = BuildSegmentBetweenNodes(drawing, {{0, 0}, {10, 1}}, point, {base, 0});
  const EntityHandle arc = BuildArcEndsCentre(drawing, {{20, 3}, {0, 0}}, {9, -4}, {base, 1}, {bridge, 0});
  // Only the second end is tied here, yet the arc keeps the order of its ends, unlike a segment:
  // (30,9) is used as its end 0 below.
  const EntityHandle hook = BuildArcEndsCentre(drawing, {{30, 9}, {20, 3}}, {28, 0}, {}, {arc, 0});
  BuildSegmentBetweenNodes(drawing, {{30, 9}, {10, 1}}, {hook, 0}, {bridge, 1});
  BuildLineThroughPoints(drawing, {{0, 0}, {30, 9}}, {arc, 1}, {hook, 0});
  return drawing;
}

TEST(Links, SurviveMovingCopyingMirroringAndDeletingAnySubset) {
  const Drawing start = LinkedOutline();
  const HandleList all = start.AllEntities();
  // Seven entities give 127 subsets that are not empty, each a bit pattern in which bit i stands
  // for the i-th entity.
  for (unsigned subset = 1; subset < 1u << all.size(); ++subset) {
    HandleList set;
    for (size_t i = 0; i < all.size(); ++i) {
      if (subset >> i & 1) set.push_back(all[i]);
    }
    Drawing moved = start, mirrored = start, cut = start;
    TranslateAllEntities(moved, set, {0.1, 5.3});
    // Moving comes first and detaching second: the set takes its new place, then drops the links
    // to parents that stayed behind, while links within the set remain.
    DetachSetFromOutside(moved, set);
    // Only the copies are mirrored. Mirroring exchanges the ends of an arc, so a link that names
    // such an end by its number has to change along with it.
    MirrorEntityList(mirrored, DuplicateEntities(mirrored, set), {{-3, 1}, {2, 40}});
    for (const EntityHandle entity : set) cut.RemoveEntity(entity);
    for (const Drawing* drawing : {&moved, &mirrored, &cut}) ASSERT_TRUE(LinksAreValid(*drawing)) << subset;
  }
}

TEST(Mirror, AnArcStillRunsCounterClockwise) {
  Entity entity = NewArcEntity(ArcShapeBetween({{0, 0}, 2}, {2, 0}, {0, 2}));
  MirrorEntity(entity, {{0, 0}, {1, 0}});
  // The mirrored quarter runs from 270° to 0°, so its start is the image of the old end. Keeping
  // the old order would describe the other three quarters of the circle.
  EXPECT_EQ(*entity.As<ArcShape>(), (ArcShape{{{0, 0}, 2, 3 * kPi / 2, 0}, {0, -2}, {2, 0}}));
}

}  // namespace
}  // namespace kalvo
