// Picking, selecting and deleting.
#include "core/geometry/entity/selection.h"

#include "core/geometry/entity/bounds.h"
#include "core/geometry/entity/deletion.h"
#include "core/geometry/entity/picking.h"
#include "tests/core/geometry/drawing_checks.h"

namespace kalvo {
namespace {

const std::vector<Point2D> kZigzag{{0, 0}, {10, 10}, {20, 0}, {30, 10}, {40, 0}, {50, 10}};

// A millimetre of the world is one of the screen: ten logical units, the pick tolerance.
ViewTransform ScreenView() {
  ViewTransform view;
  view.world = {0, 0, 300, 100};
  view.viewport = {0, 0, 3000, 1000};
  return view;
}

TEST(Picking, TiesAndKinds) {
  Drawing drawing;
  EXPECT_FALSE(PickEntityForEdit(drawing, {}));
  const EntityHandle line = BuildHorizontalAuxLine(drawing, {0, 1});
  const EntityHandle circle = drawing.Add(NewCircleEntity({{0, 0}, 500}));
  // An infinite line and a full circle offer no nodes.
  EXPECT_FALSE(PickNearestNode(drawing, {}));

  const EntityHandle aux = drawing.Add(NewPointEntity({0, 9}, kAuxiliary));
  const EntityHandle first = drawing.Add(NewPointEntity({9, 0}));
  const EntityHandle second = drawing.Add(NewPointEntity({-9, 0}));
  const EntityHandle segment = drawing.Add(NewSegmentEntity({{90, 50}, {110, 50}}));
  // The three points are each 9 away. The auxiliary one was added first but loses to the main
  // ones, and among those the earlier wins.
  EXPECT_EQ(PickNearestPointEntity(drawing, {}).entity, first);
  EXPECT_EQ(PickNearestPointEntity(drawing, {}, first).entity, second);
  EXPECT_EQ(PickNearestPointEntity(drawing, {0, 1}).entity, aux);
  // Both ends are equally far, and within an entity the tie goes to the later one, the reverse of
  // the tie between entities.
  EXPECT_EQ(PickNearestNode(drawing, {100, 60}).node(), (Link{segment, 1}));
  EXPECT_EQ(PickNearestCircleEntity(drawing, {}).entity, circle);
  EXPECT_EQ(PickEntityForEdit(drawing, {300, 2}).entity, line);
  EXPECT_FALSE(FindNearestInfiniteLine(drawing, drawing.MainEntityList(), {}));
  // The first call stops at the end of the segment, the second goes on along the line through it,
  // to (0,50).
  EXPECT_EQ(FootOnEntity(drawing[segment], {}), (Point2D{90, 50}));
  EXPECT_EQ(NearestPointOnEntity(drawing[segment], {}), (Point2D{0, 50}));
}

TEST(Selection, HitTestLimits) {
  const struct {
    Entity entity;
    Point2D click;
    // The limits differ by kind: a point is still hit at 10 units, a circle is not. Both short
    // segments are clicked 9.5 units past their end, but one is 2 units long and is not hit, the
    // other 3 and is. The point at 65536 units must not wrap round to 0 and seem to lie under the
    // click.
    bool hit;
  } cases[] = {
      {NewPointEntity({0, 0}), {1, 0}, true},
      {NewPointEntity({0, 0}), {0, 1.09}, true},
      {NewPointEntity({0, 0}), {1.1, 0}, false},
      {NewPolylineEntity({{0, 0}, {10, 0}}), {5, 1.09}, true},
      {NewPolylineEntity({{0, 0}, {10, 0}}), {5, 1.1}, false},
      {NewCircleEntity({{0, 0}, 5}), {6, 0}, false},
      {NewCircleEntity({{0, 0}, 5}), {5.9, 0}, true},
      {NewSegmentEntity({{0, 0}, {0.2, 0}}), {1.15, 0}, false},
      {NewSegmentEntity({{0, 0}, {0.3, 0}}), {1.25, 0}, true},
      {NewSegmentEntity({{0, 0}, {1, 0}}, kAuxiliary), {1e6, 0.5}, true},
      {NewPointEntity({6553.6, 0}), {0, 0}, false},
  };
  // Each row is copied because a hit also marks the entity as selected, and the table is constant.
  for (auto [entity, click, hit] : cases) {
    EXPECT_EQ(HitTestEntity(ScreenView(), entity, click), hit);
    EXPECT_EQ(IsEntitySelected(entity), hit);
  }
}

TEST(Selection, AWindowTakesAnyNumberOfEntitiesButNoInfiniteLine) {
  Drawing drawing;
  AddLattice(drawing, 15);
  const EntityHandle line = BuildVerticalAuxLine(drawing, {1, 1});
  // Both ends are on the edge of the window, but the arc bulges to x = 17, so it is not inside.
  const EntityHandle bulging = BuildArcEndsCentre(drawing, {{15, 0}, {15, 4}}, {15, 2}, {}, {});
  SelectInsideBox(drawing, BoxAround({0, 0}, {15, 15}));
  EXPECT_EQ(CollectSelectedEntities(drawing).size(), 480u);
  EXPECT_TRUE(DeleteSelectedEntities(drawing).removed);
  // The main list comes before the auxiliary one, although the line was added first.
  EXPECT_EQ(drawing.AllEntities(), (HandleList{bulging, line}));
  EXPECT_FALSE(DeleteSelectedEntities(drawing).removed);
}

TEST(Bounds, OfAnArcInTurnedAxes) {
  const Entity quarter = NewArcEntity(ArcShapeBetween({{0, 0}, 1}, {1, 0}, {0, 1}));
  const Box2D box = RotatedEntityExtents(quarter, kPi / 4);
  // In axes turned by 45° the arc runs from -45° to 45°. Its right limit of 1 is reached in the
  // middle, so the ends alone would give too small a box.
  EXPECT_THAT((Point2D{box.left, box.top}), IsAt(std::sqrt(0.5), std::sqrt(0.5)));
  EXPECT_THAT((Point2D{box.right, box.bottom}), IsAt(1, -std::sqrt(0.5)));
}

TEST(Deletion, OnlyAnEntityOfAContourTakesTheSurfaceAlong) {
  Drawing drawing;
  const HandleList sides = AddRectangle(drawing, {0, 0}, {10, 10});
  drawing.surface.outer = {sides};
  drawing.Add(NewPointEntity({5, 5}, kFinite | kSelected));
  EXPECT_FALSE(DeleteSelectedEntities(drawing).surface_cleared);
  EXPECT_TRUE(drawing.surface.exists());
  SetEntitySelected(drawing[sides[2]], true);
  EXPECT_TRUE(DeleteSelectedEntities(drawing).surface_cleared);
  EXPECT_FALSE(drawing.surface.exists());
  EXPECT_TRUE(LinksAreValid(drawing));
}

TEST(Deletion, APolylineIsSplitAndItsDependantsAreFreed) {
  Drawing drawing;
  const EntityHandle polyline = drawing.Add(NewPolylineEntity(kZigzag));
  const EntityHandle tail = BuildSegmentBetweenNodes(drawing, {{50, 10}, {60, 60}}, {polyline, 5}, {});
  ToggleSelectionAtPoint(ScreenView(), drawing, {20, 0});
  // The click takes only the vertex at (20,0), which does not count as selecting the polyline.
  EXPECT_TRUE(CollectSelectedEntities(drawing).empty());
  DeleteSelectedEntities(drawing);

  const HandleList& list = drawing.MainEntityList();
  // The vertex goes together with the two pieces that meet in it. The first part keeps the place
  // of the polyline, the second is appended after the tail.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(drawing[list[0]], NewPolylineEntity({{0, 0}, {10, 10}}));
  EXPECT_EQ(drawing[list[2]], NewPolylineEntity({{30, 10}, {40, 0}, {50, 10}}));
  EXPECT_EQ(drawing[tail].code, ConstructionCode::kFree);
}

TEST(Deletion, ASplineKeepsItsCurveWhenCutAndIsFittedAnewWithoutAVertex) {
  Drawing whole;
  const SplineShape spline = ShapeOf<SplineShape>(whole, whole.Add(NewSplineEntity(kZigzag)));
  const auto after_deleting = [&](std::initializer_list<Point2D> clicks) {
    Drawing drawing = whole;
    for (const Point2D click : clicks) ToggleSelectionAtPoint(ScreenView(), drawing, click);
    DeleteSelectedEntities(drawing);
    return drawing;
  };

  // (25,5) is between two vertices, so a span is removed and not a point. The second part keeps
  // the old moments from vertex 3 on; fitting it anew would bend the curve.
  const Drawing cut = after_deleting({{25, 5}});
  ASSERT_EQ(cut.MainEntityList().size(), 2u);
  EXPECT_EQ(ShapeOf<SplineShape>(cut, cut.MainEntityList()[1]).moments,
            std::vector(spline.moments.begin() + 3, spline.moments.end()));

  const Drawing thinned = after_deleting({{10, 10}, {30, 10}});
  EXPECT_EQ(thinned[thinned.MainEntityList().at(0)], NewSplineEntity({{0, 0}, {20, 0}, {40, 0}, {50, 10}}));
  // Three vertices are left and nothing is made of them, whereas the cut above leaves parts with
  // three vertices, which stay.
  EXPECT_TRUE(after_deleting({{10, 10}, {30, 10}, {40, 0}}).empty());
}

}  // namespace
}  // namespace kalvo
