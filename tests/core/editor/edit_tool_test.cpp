// The edit tool through the edit window.
#include "core/geometry/entity/picking.h"
#include "core/geometry/plane/distances.h"
#include "tests/core/editor/editor_test.h"
#include "tests/core/geometry/drawing_checks.h"

namespace kalvo {
namespace {

using testing::HasSubstr;

// Drives the edit tool as a user would: one click picks an entity, a further click chooses a
// handle where there are several, and the last click puts it down. Edit runs that sequence and
// keeps the text shown just before the last click. The tests then read the shapes back from the
// drawing and check that dependants followed, or that a refused edit changed nothing.
class EditToolTest : public EditorTest {
 protected:
  // Clicks at each point, and sees to it that the rubber band on the way to the last leaves no trail.
  void Edit(std::vector<Point2D> clicks) {
    driver.Menu("Редактирование/Редактировать");
    // At least two points are needed: the last is split off, and the one before it is still read
    // below for the midpoint.
    const Point2D last = clicks.back();
    clicks.pop_back();
    for (const Point2D click : clicks) user.Click(click);
    // Two moves are needed, so that the band drawn at the midpoint has to be wiped when it is
    // drawn again at the end.
    user.MoveTo(Midpoint(clicks.back(), last));
    user.MoveTo(last);
    EXPECT_TRUE(LeavesNoTrail());
    // Read before the last click, while the shape is still being dragged and its measures are on
    // display.
    readout = driver.Texts();
    user.Click(last);
  }

  template <class Shape>
  Shape Get(EntityHandle entity) const {
    return ShapeOf<Shape>(drawing, entity);
  }

  std::string readout;
};

TEST_F(EditToolTest, APointAndItsCircleFollowTheirLineUntilTheCrossingIsLost) {
  user.Use("Инструменты/Линия/Вертикальная", {{100, 10}});
  user.Use("Построение/Точка/Свободная", {{20, 20}});
  user.Use("Инструменты/Линия/Линия", {{20, 20}, {60, 40}});
  // This pick and the next one, on two different lines, make a single point at their crossing. The
  // slanted line rises 1 in 2 from (20, 20), so at x = 100 it stands at 20 + 80 / 2 = 60.
  user.Use("Построение/Точка/На линии", {{100, 110}});
  user.Use("Построение/Точка/На линии", {{60, 40}});
  user.Use("Построение/Окружность/Центр&Радиус", {{100, 60}, {110, 60}});

  Edit({{100, 110}, {140, 110}});
  // With the upright line at x = 140 the crossing climbs to 20 + 120 / 2 = 80, and the circle
  // centred on it goes along.
  EXPECT_THAT(*Main(1).As<Point2D>(), IsAt(140, 80));
  EXPECT_THAT(Main(2).As<Circle2D>()->centre, IsAt(140, 80));
  EXPECT_EQ(host.loads_cleared, 1);

  const Drawing before = drawing;
  // The slanted line is held at (20, 20), so pulling it through (20, 90) makes it upright and
  // parallel to x = 140. The crossing is gone, and the whole edit is refused without touching the
  // loads.
  Edit({{60, 40}, {20, 90}});
  EXPECT_EQ(driver.TakeMessage(), "Редактирование ведёт к ошибке в связанных объектах");
  EXPECT_EQ(drawing, before);
  EXPECT_EQ(host.loads_cleared, 1);
}

TEST_F(EditToolTest, FreeEntitiesFollowTheChosenHandle) {
  const EntityHandle segment = drawing.Add(NewSegmentEntity({{20, 20}, {60, 20}}));
  const EntityHandle circle = drawing.Add(NewCircleEntity({{150, 60}, 20}));
  const EntityHandle polyline = drawing.Add(NewPolylineEntity({{200, 20}, {220, 40}, {240, 20}}));
  const EntityHandle spline = drawing.Add(NewSplineEntity({{200, 90}, {220, 110}, {240, 90}, {260, 110}}));

  // The second click is equally far from both ends, and the tie goes to the second end: (20, 20)
  // stays and the segment becomes 30 long at 90 degrees.
  Edit({{40, 20}, {40, 25}, {20, 50}});
  EXPECT_THAT(readout, HasSubstr("L= 30  A= 90.00"));
  Edit({{20, 30}, {20, 21}, {10, 10}});
  EXPECT_EQ(Get<Line2D>(segment), (Line2D{{10, 10}, {20, 50}}));

  // At (160, 60) the click is 10 mm from the centre and 10 mm from the rim, and the centre wins.
  // The next edit clicks 1 mm from the rim and so changes the radius, which becomes 100 - 70 = 30.
  Edit({{170, 60}, {160, 60}, {120, 70}});
  Edit({{140, 70}, {139, 70}, {120, 100}});
  EXPECT_THAT(readout, HasSubstr("R= 30"));
  EXPECT_EQ(Get<Circle2D>(circle), (Circle2D{{120, 70}, 30}));

  // A polyline or spline needs no separate handle click: the pick itself takes the nearest vertex.
  Edit({{219, 38}, {220, 50}});
  EXPECT_EQ(drawing[polyline], NewPolylineEntity({{200, 20}, {220, 50}, {240, 20}}));
  Edit({{240, 88}, {240, 80}});
  EXPECT_EQ(drawing[spline], NewSplineEntity({{200, 90}, {220, 110}, {240, 80}, {260, 110}}));
}

TEST_F(EditToolTest, AnArcKeepsItsNodeAndItsDependantsWhicheverWayItsFreeEndSweeps) {
  const Link node{drawing.Add(NewPointEntity({130, 60}))};
  const EntityHandle arc =
      BuildArc(drawing, ArcShapeBetween({{100, 60}, 30}, {130, 60}, {100, 90}), node, {});
  // The tail starts at end 1 of the arc, so it has to follow that end even when the arc swaps its
  // ends.
  const EntityHandle tail = BuildSegmentBetweenNodes(drawing, {{100, 90}, {10, 120}}, {arc, 1}, {});

  Edit({{121, 81}, {115, 88}, {50, 60}});
  // The cursor gives only the direction. From the centre (100, 60) towards (50, 60), the end lands
  // on the circle of radius 30 at (70, 60).
  EXPECT_EQ(Get<ArcShape>(arc).end, (Point2D{70, 60}));

  // Across the radius of the kept end, the arc turns the other way.
  user.Use("Редактирование/Редактировать", {{121, 81}, {72, 62}});
  // These two moves carry the cursor across the radius at y = 60 on the side of the kept end. The
  // path matters here, not just the final click, so Edit with its single midpoint is not used.
  user.MoveTo({140, 70});
  user.MoveTo({140, 50});
  user.Click({100, 30});
  // The free end is now the start of the arc and the kept node its end, as the arc is stored from
  // (100, 30) round to (130, 60).
  EXPECT_EQ(Get<ArcShape>(arc), ArcShapeBetween({{100, 60}, 30}, {100, 30}, {130, 60}));
  EXPECT_EQ(Get<Line2D>(tail).p1, (Point2D{100, 30}));
  EXPECT_TRUE(LinksAreValid(drawing));

  // The click at (105, 55) is about 7 mm from the centre and far from both ends, so the centre is
  // the handle.
  Edit({{121, 39}, {105, 55}, {90, 70}});
  EXPECT_THAT(Get<ArcShape>(arc).arc.centre, IsAt(90, 70));
  EXPECT_TRUE(LinksAreValid(drawing));
}

TEST_F(EditToolTest, ConstructedEntitiesPassThroughTheCursorAndKeepTheirConstruction) {
  const EntityHandle a = drawing.Add(NewPointEntity({20, 100}));
  const EntityHandle b = drawing.Add(NewPointEntity({40, 110}));
  const EntityHandle line = BuildHorizontalAuxLine(drawing, {0, 10});
  const EntityHandle upright = BuildVerticalAuxLine(drawing, {10, 0});
  const EntityHandle circle = drawing.Add(NewCircleEntity({{250, 60}, 20}, kAuxiliary));
  const Drawing start = drawing;
  const Point2D from{100, 60}, to{150, 70};
  // Each builder makes an entity that passes through the point from, so the same pair of clicks
  // can edit them all.
  const std::function<EntityHandle()> builders[] = {
      [&] {
        return BuildParallelToLine(drawing, {from, {110, 60}}, line);
      },
      [&] {
        return BuildPerpendicularToLine(drawing, {from, {100, 10}}, line);
      },
      [&] {
        // Built near the circle, but it runs along y = 60 and so still passes through (100, 60).
        return BuildPerpendicularToCircle(drawing, {{230, 60}, {250, 60}}, circle);
      },
      [&] { return BuildLineTangentToCircle(drawing, from, circle); },
      [&] {
        return BuildLineThroughPoints(drawing, {{20, 100}, from}, {a}, {});
      },
      [&] {
        return BuildSegmentBetweenNodes(drawing, {{20, 100}, from}, {a}, {});
      },
      [&] {
        return drawing.Add({Line2D{from, {110, 60}}, kAuxiliary, ConstructionCode::kHorizontalLine});
      },
      [&] {
        return BuildCircleCentreRadius(drawing, kFinite, {20, 100}, from, a);
      },
      [&] {
        return BuildCircleByDiameter(drawing, kAuxiliary, {{20, 100}, from}, a);
      },
      [&] {
        return BuildCircleThrough3Points(drawing, kFinite, {{{20, 100}, {40, 110}, from}}, {a, b});
      },
      [&] { return BuildCircleTangentToLine(drawing, kFinite, from, line); },
      [&] { return BuildCircleTangentToCircle(drawing, kAuxiliary, from, circle); },
  };
  for (const auto& build : builders) {
    // Every case starts from the same drawing, in which the captured parent handles still name the
    // same entities.
    drawing = start;
    const EntityHandle entity = build();
    // A copy, because the edit changes the entity in place.
    const Entity before = drawing[entity];
    Edit({from, to});
    ASSERT_EQ(driver.Message(), "");
    // The foot of a point on an entity is the point itself only when it lies on that entity, so
    // this shows that the shape passes through the cursor.
    EXPECT_THAT(*FootOnEntity(drawing[entity], to), IsAt(to.x, to.y)) << static_cast<int>(before.code);
    // Only the shape may differ; flags, construction code and links must come through unchanged.
    EXPECT_EQ(drawing[entity], (Entity{drawing[entity].shape, before.flags, before.code, before.links}));
    // Only an entity that meets its construction stays where it is when its parents are applied anew.
    for (const EntityHandle parent : start.AllEntities()) ApplyEntityEdit(drawing, parent, drawing[parent]);
    EXPECT_THAT(*FootOnEntity(drawing[entity], to), IsAt(to.x, to.y)) << static_cast<int>(before.code);
  }

  drawing = start;
  const EntityHandle nested = BuildCircleTangentToTwoLines(drawing, kFinite, {40, 40}, line, upright);
  const EntityHandle on_line = BuildPointOnLine(drawing, {150, 10}, line);
  const EntityHandle on_circle = BuildPointOnCircle(drawing, {230, 60}, circle);
  // The circle touches x = 10 and y = 10, so its centre can move only along y = x. The cursor at
  // (40, 20) projects onto that diagonal at (30, 30).
  Edit({{70, 40}, {40, 20}});
  Edit({{150, 10}, {170, 30}});
  // The cursor is straight above the centre (250, 60), so the point settles on the rim at 60 + 20
  // = 80.
  Edit({{230, 60}, {250, 110}});
  EXPECT_THAT(Get<Circle2D>(nested).centre, IsAt(30, 30));
  EXPECT_THAT(Get<Point2D>(on_line), IsAt(170, 10));
  EXPECT_THAT(Get<Point2D>(on_circle), IsAt(250, 80));
}

// Six kilometres from the origin, as a file stored with its view there brings it up: a typed point of a
// short line carries rounding that is large beside its length, and so does the parallel built from it.
TEST_F(EditToolTest, FarFromTheOriginACircleBetweenParallelsFollowsTheirTurn) {
  SetViewState(editor.view, 0, 1, 1, {5993, 36400});
  host.windows.Refresh();
  // The points a and b are less than 1 mm apart, so moving a by 1 mm turns the line by nearly a
  // right angle.
  const Point2D a{6093, 36460}, b{6093.8988, 36459.6739}, to{6094, 36460};
  user.Use("Построение/Точка/Свободная", {a});
  driver.Menu("Построение/Точка/Координаты");
  driver.Fill("X", "6093.8988");
  driver.Fill("Y", "36459.6739");
  driver.Press("Ok");
  user.Use("Инструменты/Линия/Линия через 2 Узла", {a, b});
  driver.Menu("Инструменты/Линия/Линия через 2 Узла");  // lets go of the first node
  const Point2D beside{6073, 36470}, between{6083, 36465};
  user.Use("Инструменты/Линия/Параллельная к линии", {a, beside});
  user.Use("Инструменты/Окружность/Касательная к линии", {a});
  user.Use("Инструменты/Окружность/Касательная к линии", {beside, between});
  // The line, its parallel and one circle: the clicks of the last two uses together made a single
  // circle touching both lines.
  ASSERT_EQ(drawing.AuxEntityList().size(), 3u);
  ASSERT_EQ(Aux(2).code, ConstructionCode::kCircleTangentToTwoLines);
  const Circle2D before = *Aux(2).As<Circle2D>();

  // The lines turn about b, and the circle keeps to the gap between them.
  Edit({a, to});
  ASSERT_EQ(*Main(0).As<Point2D>(), to);
  const Circle2D after = *Aux(2).As<Circle2D>();
  // A plain turn about b moves the centre by at most twice its distance from b. The two radii are
  // slack, and a circle that jumped far away would exceed the sum.
  EXPECT_LT(Distance(after.centre, before.centre), 2 * Distance(before.centre, b) + 2 * before.radius);
  for (const int line : {0, 1})
    EXPECT_NEAR(DistanceToLine(*Aux(line).As<Line2D>(), after.centre), after.radius, 1e-6) << line;
}

// An entity whose construction leaves nothing free keeps its shape, yet an applied edit drops the loads;
// a circle on two points offers no handle at all.
TEST_F(EditToolTest, AnEntityWithNothingFreeKeepsItsShape) {
  const EntityHandle upright = BuildVerticalAuxLine(drawing, {100, 0});
  const EntityHandle level = BuildHorizontalAuxLine(drawing, {0, 10});
  BuildPointAtLinesCrossing(drawing, {100, 10}, upright, level);
  const std::array<EntityHandle, 3> points = {drawing.Add(NewPointEntity({200, 60})),
                                              drawing.Add(NewPointEntity({240, 60})),
                                              drawing.Add(NewPointEntity({220, 80}))};
  BuildCircleThrough3Points(drawing, kFinite, {{{200, 60}, {240, 60}, {220, 80}}}, points);
  const Drawing before = drawing;

  Edit({{100, 10}, {130, 40}});
  Edit({{220, 40}, {300, 100}});
  EXPECT_EQ(driver.Message(), "");
  EXPECT_EQ(drawing, before);
  // Both edits were applied, so both count, although the drawing came out the same.
  EXPECT_EQ(host.loads_cleared, 2);

  const EntityHandle a = drawing.Add(NewPointEntity({40, 100}));
  const EntityHandle b = drawing.Add(NewPointEntity({80, 100}));
  const EntityHandle circle = BuildCircleOnTwoPoints(drawing, kFinite, {{40, 100}, {80, 100}}, a, b);
  const Drawing with_circle = drawing;
  user.Use("Редактирование/Редактировать", {{60, 120}, {60, 110}, {10, 150}});
  EXPECT_EQ(Get<Circle2D>(circle), (Circle2D{{60, 100}, 20}));
  // The extra clicks neither moved the circle nor let go of it: it stays marked until the right
  // button is pressed.
  EXPECT_TRUE(drawing[circle].flags & kMarked);
  user.RightClick({10, 150});
  EXPECT_EQ(drawing, with_circle);
  EXPECT_EQ(host.loads_cleared, 2);
}

TEST_F(EditToolTest, ADegenerateShapeIsRefusedWithItsMessageAndTheRightButtonLetsGo) {
  drawing.Add(NewSegmentEntity({{20, 20}, {60, 20}}));
  const EntityHandle circle = drawing.Add(NewCircleEntity({{150, 40}, 20}));
  BuildLineTangentToCircle(drawing, {250, 20}, circle);
  BuildArc(drawing, ArcShapeBetween({{50, 80}, 30}, {80, 80}, {50, 110}), {}, {});
  const Drawing before = drawing;
  // In turn: an end put on the other end, a rim pulled to the centre, a tangent asked for from a
  // point about 7 mm from the centre of a circle of radius 20, and an arc end swung onto the
  // radius of its other end.
  const std::pair<std::vector<Point2D>, const char*> cases[] = {
      {{{40, 20}, {59, 20}, {20, 20}}, "Ошибка: отрезок нулевой длины"},
      {{{150, 60}, {150, 59}, {150, 40}}, "Ошибка: окружность нулевого радиуса"},
      {{{250, 20}, {155, 45}}, "Неопределённое положение прямой"},
      {{{71, 101}, {50, 109}, {95, 80}}, "Ошибка: дуга нулевого угла"},
  };
  for (const auto& [clicks, message] : cases) {
    Edit(clicks);
    EXPECT_EQ(driver.TakeMessage(), message);
    EXPECT_EQ(drawing, before);
  }
  user.Click({250, 20});
  // The bitwise chain is non-zero only if both the held line and the circle it touches carry the
  // mark.
  EXPECT_TRUE(Aux(0).flags & drawing[circle].flags & kMarked);
  user.RightClick({250, 20});
  EXPECT_EQ(drawing, before);
  EXPECT_EQ(host.loads_cleared, 0);
}

}  // namespace
}  // namespace kalvo
