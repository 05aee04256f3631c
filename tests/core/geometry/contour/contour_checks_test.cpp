// Telling contours that bound material from open chains and outlines that cross.
#include "core/geometry/contour/contour_checks.h"

#include "tests/core/geometry/contour/sample_surfaces.h"

namespace kalvo {
namespace {

// Pieces of a contour meet at their ends, and the tips of the crescent do so at a sharp angle.
// None of these joints may count as a crossing or a touching.
TEST(ContourChecks, SoundSurfacesAreClosedAndUncrossed) {
  for (const SampleSurface& sample : SampleSurfaces()) {
    EXPECT_TRUE(AreContoursClosed(sample.drawing, sample.drawing.surface)) << sample.name;
    EXPECT_FALSE(SurfaceHasCrossing(sample.drawing, sample.drawing.surface)) << sample.name;
    EXPECT_FALSE(SurfaceHasTouching(sample.drawing, sample.drawing.surface)) << sample.name;
  }
}

// A plate of 100 x 50 mm at (20, 20), and a hole or a second contour beside its lower side.
TEST(ContourChecks, ContoursTouchWhenNoMeshCouldPartThem) {
  // The arc runs counter-clockwise from the first point to the second, so swapping the points
  // gives the other part of the circle.
  const auto arc = [](const Circle2D& circle, Point2D from, Point2D to) {
    return NewArcEntity(ArcShapeBetween(circle, from, to));
  };
  // The lowest point of a circle is its centre's y less its radius, and the side lies at y = 20:
  // 35 - 15 touches, 36 - 15 leaves 1 mm. A gap of 0.001 mm still counts as touching and one of
  // 0.1 mm does not, so the limit lies between them. The two arcs end at y = 30, well above the
  // side, and only the lower bulge reaches 30 - 10 = 20; comparing end points alone would miss it.
  const struct {
    const char* name;
    std::vector<Entity> other;
    bool touch;
  } cases[] = {
      {"a circle on the side", {NewCircleEntity({{70, 35}, 15})}, true},
      {"a circle 1 mm off it", {NewCircleEntity({{70, 36}, 15})}, false},
      {"a circle 0.001 mm off it", {NewCircleEntity({{70, 35.001}, 15})}, true},
      {"a circle touching it from outside", {NewCircleEntity({{70, 5}, 15})}, true},
      {"a circle 0.1 mm inside a corner", {NewCircleEntity({{30.1, 30.1}, 10})}, false},
      {"a square on the side",
       {NewSegmentEntity({{60, 20}, {80, 20}}), NewSegmentEntity({{80, 20}, {80, 40}}),
        NewSegmentEntity({{80, 40}, {60, 40}}), NewSegmentEntity({{60, 40}, {60, 20}})},
       true},
      {"a diamond with a corner on the side",
       {NewSegmentEntity({{70, 20}, {80, 30}}), NewSegmentEntity({{80, 30}, {70, 40}}),
        NewSegmentEntity({{70, 40}, {60, 30}}), NewSegmentEntity({{60, 30}, {70, 20}})},
       true},
      {"two arcs whose bulge meets the side",
       {arc({{70, 30}, 10}, {80, 30}, {60, 30}), arc({{70, 30}, 10}, {60, 30}, {80, 30})},
       true},
      {"two arcs 2 mm above it",
       {arc({{70, 32}, 10}, {80, 32}, {60, 32}), arc({{70, 32}, 10}, {60, 32}, {80, 32})},
       false},
  };
  for (const auto& [name, other, touch] : cases) {
    Drawing drawing;
    const Contour plate = AddRectangle(drawing, {20, 20}, {120, 70});
    Contour contour;
    // The table holds entities rather than handles because each case builds a drawing of its own,
    // and a handle means something only in the drawing that gave it.
    for (const Entity& entity : other) contour.push_back(drawing.Add(entity));
    EXPECT_EQ(ContoursTouch(drawing, plate, contour), touch) << name;
    EXPECT_EQ(ContoursTouch(drawing, contour, plate), touch) << name;
    // The second contour is listed as a hole even where it lies outside the plate: the surface
    // check has to find the touch wherever the contours lie.
    drawing.surface = {.inner = {contour}, .outer = {plate}};
    EXPECT_EQ(SurfaceHasTouching(drawing, drawing.surface), touch) << name;
  }
}

// A plate of 200 x 150 with 300 holes of radius 3 at a pitch of 10, listed in an order that is not that of
// their places, one hole moved or widened, and in some a slot between two rows that starts left of all but
// the first column of holes. Every pair of contours, tested one by one, tells what the surface check must
// find.
TEST(ContourChecks, ManyHolesAreCheckedAsEveryPair) {
  // Two neighbouring holes of radius 3 have centres 10 apart, which leaves 4 between them. Moved
  // to x = 110, a hole is 5 from the next centre, less than 3 + 3, so they cross. Widened to 7, it
  // reaches the holes around it exactly, since 7 + 3 = 10. In the last case the top of the hole is
  // at 75 + 4 = 79, the lower side of the slot. That hole begins at x = 191 and the slot at 15, so
  // comparing only contours that begin close together would miss the pair.
  const struct {
    const char* name;
    Point2D at;
    Circle2D changed;  // in place of the hole at `at`
    bool slot;         // 181 x 2, from (15, 79), clear of the holes of radius 3
  } cases[] = {
      {"holes apart, and a slot", {105, 75}, {{105, 75}, 3}, true},
      {"a hole across its right neighbour", {105, 75}, {{110, 75}, 3}, false},
      {"a hole touching its upper neighbour", {105, 75}, {{105, 75}, 7}, false},
      {"the last hole of a row touching the slot", {195, 75}, {{195, 75}, 4}, true},
  };
  for (const auto& [name, at, changed, slot] : cases) {
    Drawing drawing;
    drawing.surface.outer = {AddRectangle(drawing, {0, 0}, {200, 150})};
    for (int k = 0; k < 300; ++k) {
      // 7 and 20 have no common factor, so each run of 20 holes fills one row and visits every
      // column once, in the order 0, 7, 14, 1, 8 and so on.
      const int column = (k * 7) % 20, row = k / 20;
      Circle2D hole{{5.0 + 10 * column, 5.0 + 10 * row}, 3};
      // The comparison is exact, which works because the centres are small whole numbers. If `at`
      // matched no centre, the case would quietly test an unchanged plate.
      if (hole.centre == at) hole = changed;
      drawing.surface.inner.push_back({drawing.Add(NewCircleEntity(hole))});
    }
    if (slot) drawing.surface.inner.push_back(AddRectangle(drawing, {15, 79}, {196, 81}));
    // These pointers lead into the surface's own lists, so they may be taken only after the last
    // contour is added: a later push_back could move the contours.
    std::vector<const Contour*> all;
    for (const auto* list : {&drawing.surface.outer, &drawing.surface.inner}) {
      for (const Contour& contour : *list) all.push_back(&contour);
    }
    bool cross = false, touch = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
      // Starting at j = i also tests each contour against itself.
      for (std::size_t j = i; j < all.size(); ++j) {
        cross = cross || ContoursCross(drawing, *all[i], *all[j]);
        touch = touch || ContoursTouch(drawing, *all[i], *all[j]);
      }
    }
    // The names of the cases carry the expected results: "across" means a crossing and "touch" a
    // touching, so renaming a case changes what is tested. Holes that properly cross are not
    // expected to count as touching.
    EXPECT_EQ(cross, std::string_view(name).find("across") != std::string_view::npos) << name;
    EXPECT_EQ(touch, std::string_view(name).find("touch") != std::string_view::npos) << name;
    EXPECT_EQ(SurfaceHasCrossing(drawing, drawing.surface), cross) << name;
    EXPECT_EQ(SurfaceHasTouching(drawing, drawing.surface), touch) << name;
  }
}

// Passing the same contour twice asks whether it touches itself. Neighbouring sides share a corner
// by nature, so only contact elsewhere counts.
TEST(ContourChecks, AContourTouchesItselfOnlyAwayFromItsCorners) {
  Drawing drawing;
  // The modulo joins the last corner back to the first, so the list of corners does not repeat its
  // start.
  const auto chain = [&](const std::vector<Point2D>& corners) {
    Contour contour;
    for (std::size_t i = 0; i < corners.size(); ++i)
      contour.push_back(drawing.Add(NewSegmentEntity({corners[i], corners[(i + 1) % corners.size()]})));
    return contour;
  };
  // A corner that comes down onto the bottom side from inside, and one that stops 1 mm short of it.
  const Contour pinched = chain({{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}});
  const Contour notched = chain({{0, 0}, {10, 0}, {10, 10}, {5, 1}, {0, 10}});
  EXPECT_TRUE(ContoursTouch(drawing, pinched, pinched));
  EXPECT_FALSE(ContoursTouch(drawing, notched, notched));
}

TEST(ContourChecks, AChainClosesOnlyEndToEndInItsOrder) {
  Drawing drawing;
  const HandleList sides = AddRectangle(drawing, {0, 0}, {100, 50});
  const EntityHandle reversed = drawing.Add(NewSegmentEntity({{100, 0}, {0, 0}}));  // the first side
  const EntityHandle circle = drawing.Add(NewCircleEntity({{50, 25}, 10}));
  // The bulge has the same two ends as the bottom side, so these two pieces alone make a closed
  // chain.
  const EntityHandle bulge = drawing.Add(NewArcEntity(ArcShapeBetween({{50, 0}, 50}, {100, 0}, {0, 0})));
  // The direction in which a piece is stored does not matter, only that each one continues from
  // the end of the last and that the walk returns to its start. With the first side repeated, the
  // walk is back at (0, 0) after four sides and then ends at (100, 0), so it is open. A circle is
  // closed by itself and has no ends to join to a chain.
  const struct {
    const char* name;
    Contour contour;
    bool closed;
  } cases[] = {
      {"in order", sides, true},
      {"a side stored against the walk", {reversed, sides[1], sides[2], sides[3]}, true},
      {"walked the other way", {sides[3], sides[2], sides[1], sides[0]}, true},
      {"out of order", {sides[0], sides[2], sides[1], sides[3]}, false},
      {"a side missing", {sides[0], sides[1], sides[2]}, false},
      {"a side twice", {sides[0], sides[1], sides[2], sides[3], sides[0]}, false},
      {"a circle", {circle}, true},
      {"a circle in a chain", {sides[0], circle}, false},
      {"one side", {sides[0]}, false},
      {"an arc on its chord", {sides[0], bulge}, true},
      {"nothing", {}, false},
  };
  for (const auto& [name, contour, closed] : cases)
    EXPECT_EQ(IsClosedChain(drawing, contour), closed) << name;
}

// A shared end, a tangent point or a common stretch is not a crossing; the pieces have to pass
// through each other away from their ends.
TEST(ContourChecks, PiecesCrossOnlyInsideBoth) {
  Drawing drawing;
  const auto segment = [&](Point2D a, Point2D b) { return drawing.Add(NewSegmentEntity({a, b})); };
  const auto arc = [&](const Circle2D& circle, Point2D from, Point2D to) {
    return drawing.Add(NewArcEntity(ArcShapeBetween(circle, from, to)));
  };
  const Circle2D unit{{0, 0}, 10};
  const EntityHandle diameter = segment({-10, 0}, {10, 0});
  // The upper half passes through (0, 10) and the lower through (0, -10). Together with the
  // diameter they share the ends (-10, 0) and (10, 0).
  const EntityHandle upper = arc(unit, {10, 0}, {-10, 0});
  const EntityHandle lower = arc(unit, {-10, 0}, {10, 0});
  // The segment from (0, 5) to (0, 20) meets the upper arc at (0, 10). Its mirror image meets the
  // circle at (0, -10), which is not on that arc. Circles of radius 10 cross with centres 15 apart
  // and only touch at 20. Near 1e6 neighbouring doubles are about 1e-10 apart, so computed meeting
  // points may miss the arcs' shared ends by rounding and must still be taken for ends.
  const struct {
    const char* name;
    EntityHandle a, b;
    bool cross;
  } cases[] = {
      {"segments in an X", segment({0, 0}, {10, 10}), segment({0, 10}, {10, 0}), true},
      {"a segment ending on another", segment({0, 0}, {10, 0}), segment({5, 0}, {5, 5}), false},
      {"segments along each other", segment({0, 0}, {10, 0}), segment({5, 0}, {15, 0}), false},
      {"an arc on its chord", diameter, upper, false},
      {"two halves of a circle", upper, lower, false},
      {"a segment through an arc", segment({0, 5}, {0, 20}), upper, true},
      {"a segment through the arc's circle but not the arc", segment({0, -5}, {0, -20}), upper, false},
      {"a segment on the arc's tangent", segment({-20, 10}, {20, 10}), upper, false},
      {"overlapping circles", drawing.Add(NewCircleEntity(unit)), drawing.Add(NewCircleEntity({{15, 0}, 10})),
       true},
      {"circles that touch", drawing.Add(NewCircleEntity(unit)), drawing.Add(NewCircleEntity({{20, 0}, 10})),
       false},
      {"a circle within a circle", drawing.Add(NewCircleEntity(unit)),
       drawing.Add(NewCircleEntity({{1, 0}, 5})), false},
      {"arcs far from the origin that meet at an end",
       arc({{1e6, 1e6}, 10}, {1e6 + 10, 1e6}, {1e6, 1e6 + 10}),
       arc({{1e6 + 10, 1e6 + 10}, 10}, {1e6, 1e6 + 10}, {1e6 + 10, 1e6}), false},
  };
  for (const auto& [name, a, b, cross] : cases) {
    EXPECT_EQ(ContoursCross(drawing, {a}, {b}), cross) << name;
    // A crossing between two pieces must also be found when both belong to one contour that is
    // tested against itself.
    const Contour both{a, b};
    EXPECT_EQ(ContoursCross(drawing, both, both), cross) << name;
  }
}

// Pieces that only meet at a point may still cross there: the contour passes from one side to the other
// through a corner, or through a point on a side.
TEST(ContourChecks, ContoursCrossThroughACommonPoint) {
  Drawing drawing;
  // Corners may repeat or lie in the middle of a straight line; each entry starts a segment of its
  // own, which is how the cases place a corner on a crossing.
  const auto chain = [&](std::vector<Point2D> corners) {
    Contour contour;
    for (std::size_t i = 0; i < corners.size(); ++i)
      contour.push_back(drawing.Add(NewSegmentEntity({corners[i], corners[(i + 1) % corners.size()]})));
    return contour;
  };
  const Circle2D round{{50, 0}, 20};
  const Contour square = chain({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  // The half disc stands on the bottom side of the square from x = 30 to 70 and stays inside. The
  // lens reuses its arc and adds the lower half, so it passes through the side exactly where its
  // two arcs meet.
  const Contour upper{drawing.Add(NewArcEntity(ArcShapeBetween(round, {70, 0}, {30, 0}))),
                      drawing.Add(NewSegmentEntity({{30, 0}, {70, 0}}))};
  const Contour lens{upper[0], drawing.Add(NewArcEntity(ArcShapeBetween(round, {30, 0}, {70, 0})))};
  // The second and third cases have the same six segments and differ only in the walk through (70,
  // 45). The second goes straight through twice, so its passes cross. The third comes from (120,
  // 20) and leaves for (20, 20), then comes from (20, 70) and starts again towards (120, 70): one
  // pass stays below the other, and they only meet. The diamond goes from below the side to above
  // it through its corners at x = 50 and 70.
  const struct {
    const char* name;
    Contour a, b;
    bool cross;
  } cases[] = {
      {"a bow tie with a diagonal split where the other passes",
       chain({{20, 20}, {70, 45}, {120, 70}, {120, 20}, {20, 70}}),
       {},
       true},
      {"a bow tie walked across its middle corner",
       chain({{20, 20}, {70, 45}, {120, 70}, {120, 20}, {70, 45}, {20, 70}}),
       {},
       true},
      {"two triangles walked round each from their common corner",
       chain({{70, 45}, {120, 70}, {120, 20}, {70, 45}, {20, 20}, {20, 70}}),
       {},
       false},
      {"a hole with a corner on the side", square, chain({{50, 0}, {70, 30}, {30, 30}}), false},
      {"a triangle outside with a corner on the side", square, chain({{50, 0}, {70, -30}, {30, -30}}), false},
      {"a diamond with two corners on the side", square, chain({{50, 0}, {60, -10}, {70, 0}, {60, 10}}),
       true},
      {"squares that share a corner", square, chain({{100, 100}, {200, 100}, {200, 200}, {100, 200}}), false},
      {"a half disc on the side", square, upper, false},
      {"a disc in two halves whose ends lie on the side", square, lens, true},
  };
  for (const auto& [name, a, b, cross] : cases) {
    // An empty second contour means that the first is tested against itself.
    EXPECT_EQ(ContoursCross(drawing, a, b.empty() ? a : b), cross) << name;
    if (!b.empty()) {
      EXPECT_EQ(ContoursCross(drawing, b, a), cross) << name;
    }
  }
}

}  // namespace
}  // namespace kalvo
