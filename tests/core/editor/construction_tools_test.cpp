// The tools that add entities, driven through the edit window.
#include "core/geometry/entity/builders.h"
#include "platform/system/text.h"
#include "resources/common/corner_dialogs.h"
#include "tests/core/editor/editor_test.h"
#include "tests/core/geometry/point_matchers.h"

namespace kalvo {
namespace {

using testing::HasSubstr;
using testing::Not;

// Three points, a horizontal and a vertical auxiliary line, and two circles that cross at x = 165.
class ConstructionTools : public EditorTest {
 protected:
  // The entities go straight into the drawing, past the tools, so the window has to be told to
  // repaint.
  ConstructionTools() {
    for (const Point2D point : {Point2D{40, 40}, {100, 40}, {70, 70}}) drawing.Add(NewPointEntity(point));
    BuildHorizontalAuxLine(drawing, {0, 20});
    BuildVerticalAuxLine(drawing, {200, 0});
    for (const double x : {150, 180}) drawing.Add(NewCircleEntity({{x, 70}, 25}));
    host.windows.area().window().Invalidate();
  }

  // Takes the greatest handle as the latest entity, which relies on handles growing as entities
  // are added. The drawing must not be empty, since the maximum of an empty range is undefined.
  const Entity& Newest() const { return drawing[std::ranges::max(drawing.AllEntities())]; }
};

// A menu item to choose or a point to click.
using Act = std::variant<std::string, Point2D>;
using Shape = decltype(Entity::shape);

// One construction: the acts bring a tool to the point where a single click is left, and the last
// click completes it. Keeping that click apart lets a test look at the preview, or cancel, before
// anything is built.
struct ToolCase {
  std::vector<Act> acts;
  Point2D last_click;
  const char* readout;  // just before the last click
  int code;
  Shape shape;  // any two points of an auxiliary line
  EntityFlags flags = kFinite;
};

// Builds the whole table anew on each call. Choosing the same menu item again after a pick, or a
// related one, turns the tool into its follow-up: "На линии" twice makes the crossing of two
// lines, with code 17 instead of 16.
std::vector<ToolCase> ToolCases() {
  using P = Point2D;
  const std::string point = "Построение/Точка/";
  const std::string rectangle = "Построение/Прямоугольник/";
  const std::string arc = "Построение/Дуга/";
  const std::string line = "Инструменты/Линия/";
  const std::string on_line = point + "На линии";
  const std::string on_circle = point + "На окружности";
  const std::string tangent = line + "Касательная к окружности";
  // All of these miss their target slightly, to show that the tools catch it: a belongs to the
  // node (40, 40), b to (100, 40), on_x to the line y = 20, on_y to the line x = 200 and on_left
  // to the point (125, 70) of the left circle.
  const P a{42, 41}, b{98, 43}, on_x{90, 22}, on_y{203, 90}, on_left{124, 70};
  // The readout follows the cursor, while the entity follows what was caught. The segment between
  // nodes reads 62 at (102, 41) but is built 60 long. For an arc the last click gives just the
  // direction: with radius 20 about (60, 60), a click at (60, 30) ends it at (60, 40). Where two
  // crossings exist the nearer one is taken: the two circles meet at (165, 50) and (165, 90), and
  // a click at (170, 40) gives the first.
  std::vector<ToolCase> cases{
      {{"Построение/Отрезок/Свободные концы", P{10, 50}},
       {40, 90},
       "L= 50  A= 53.13",
       0,
       Line2D{{10, 50}, {40, 90}}},
      {{"Построение/Отрезок/Выбрать узел", a}, {102, 41}, "L= 62", 22, Line2D{{40, 40}, {100, 40}}},
      {{rectangle + "Диагональ", P{10, 50}}, {40, 90}, "L= 50", 22, Line2D{{10, 90}, {10, 50}}},
      {{rectangle + "1/2Диагонали", P{60, 60}}, {90, 100}, "L= 50", 22, Line2D{{30, 100}, {30, 20}}},
      {{arc + "Центр&2Конца", P{60, 60}, P{80, 60}},
       {60, 30},
       "R= 20  sA= 0.00  A= 270.00",
       0,
       ArcShapeBetween({{60, 60}, 20}, {80, 60}, {60, 40})},
      {{arc + "Выбрать Узел", arc + "2Конца&Центр", b, a},
       {75, 40},
       "R= 30  sA= 0.00  A= 180.00",
       24,
       ArcShapeBetween({{70, 40}, 30}, {100, 40}, {40, 40})},
      {{on_line, on_x}, {50, 60}, "", 16, P{50, 20}},
      {{on_line, on_x, on_line}, on_y, "", 17, P{200, 20}},
      {{on_line, on_y, on_circle}, on_y, "", 20, P{200, 85}},
      {{on_circle, on_left}, {150, 110}, "A= 90.00", 18, P{150, 95}},
      {{on_circle, on_left, on_circle}, {170, 40}, "A= -56.31", 19, P{165, 50}},
      {{on_circle, P{207, 70}, on_line}, {200, 45}, "A=", 20, P{200, 55}},
      {{line + "Вертикальная"}, {55, 60}, "", 0, Line2D{{55, 0}, {55, 1}}, kAuxiliary},
      {{line + "Горизонтальная"}, {55, 60}, "", 0, Line2D{{0, 60}, {1, 60}}, kAuxiliary},
      {{line + "Вертикальная через узел"}, b, "", 11, Line2D{{100, 0}, {100, 1}}, kAuxiliary},
      {{line + "Горизонтальная через узел"}, b, "", 11, Line2D{{0, 40}, {1, 40}}, kAuxiliary},
      {{line + "Перпендикулярные"}, {55, 60}, "", 5, P{55, 60}, kAuxiliary},
      {{line + "Линия", a}, {50, 50}, "A= 45.00", 11, Line2D{{0, 0}, {1, 1}}, kAuxiliary},
      {{line + "Линия через 2 Узла", a}, {68, 73}, "A=", 25, Line2D{{0, 0}, {1, 1}}, kAuxiliary},
      {{line + "Перпендикулярная к линии", on_x}, {55, 60}, "", 2, Line2D{{55, 0}, {55, 1}}, kAuxiliary},
      {{line + "Параллельная к линии", on_x}, {55, 60}, "L= 40", 1, Line2D{{0, 60}, {1, 60}}, kAuxiliary},
      {{line + "Перпендикулярная к окружности", on_left},
       {110, 30},
       "A= 45.00",
       12,
       Line2D{{80, 0}, {81, 1}},
       kAuxiliary},
      {{tangent, on_left}, {90, 45}, "A=", 6, Line2D{{0, 45}, {1, 45}}, kAuxiliary},
      {{tangent, on_left, tangent}, {190, 110}, "A=", 7, Line2D{{0, 95}, {1, 95}}, kAuxiliary},
  };
  // The same circle tools are offered by two menus, and their cases differ just in the flags of
  // what is built.
  for (const auto& [menu, flags] : {std::pair<std::string, EntityFlags>{"Построение/Окружность/", kFinite},
                                    {"Инструменты/Окружность/", kAuxiliary}}) {
    const std::string three = menu + "3 Точки", diameter = menu + "Диаметр",
                      to_line = menu + "Касательная к линии";
    // The circle on the diameter from (40, 40) to (100, 40). It also passes through (70, 10) and
    // through the node (70, 70), so both three-point cases end in it as well.
    const Circle2D on_ab{{70, 40}, 30};
    // The radius comes from the cursor: (49, 52) is 9 and 12 mm from the centre (40, 40), which
    // gives 15. Where the cursor marks the far end of a diameter, half the distance counts: (60,
    // 60) is 40 mm above the line y = 20, so the radius is 20.
    cases.insert(cases.end(),
                 {{{menu + "Центр&Радиус", a}, {49, 52}, "R= 15", 13, Circle2D{{40, 40}, 15}, flags},
                  {{diameter, a}, {40, 80}, "R= 20", 14, Circle2D{{40, 60}, 20}, flags},
                  {{diameter, a, diameter}, b, "R=", 15, on_ab, flags},
                  {{three, a, b}, {70, 10}, "R= 30", 28, on_ab, flags},
                  {{three, a, b, three}, {72, 75}, "R=", 29, on_ab, flags},
                  {{to_line, on_x}, {60, 60}, "R= 20", 8, Circle2D{{60, 40}, 20}, flags},
                  {{to_line, on_x, to_line, on_y}, {225, 35}, "R= 20", 9, Circle2D{{220, 40}, 20}, flags},
                  {{menu + "Касательная к окружности", on_left},
                   {105, 70},
                   "R= 10  A= 180.00",
                   10,
                   Circle2D{{115, 70}, 10},
                   flags}});
  }
  return cases;
}

// Runs each test once per row of the table. The parameter is an index, not the row itself, and
// at() throws if the index does not fit.
class EveryTool : public ConstructionTools, public testing::WithParamInterface<int> {
 protected:
  // Plays the acts in order and stops one click short of the finished entity.
  void Prepare() {
    for (const Act& act : tool.acts) {
      if (const auto* point = std::get_if<Point2D>(&act)) {
        user.Click(*point);
      } else {
        driver.Menu(std::get<std::string>(act));
      }
    }
  }

  const ToolCase tool = ToolCases().at(GetParam());
};

TEST_P(EveryTool, PreviewsReadsOutAndBuilds) {
  Prepare();
  user.MoveTo({230, 100});
  const Image elsewhere = user.Capture();
  // An extra stop between the two places gives the preview one more position that has to be wiped
  // out again.
  user.MoveTo({30, 95});
  user.MoveTo(tool.last_click);
  EXPECT_FALSE(user.Capture() == elsewhere);
  EXPECT_TRUE(LeavesNoTrail());
  // Must come before the click, because the readout belongs to the preview. A bare "A=" or "R=" in
  // the table checks that the field is shown and leaves its number open.
  EXPECT_THAT(driver.Texts(), HasSubstr(tool.readout));

  user.Click(tool.last_click);
  const Entity& built = Newest();
  EXPECT_EQ(static_cast<int>(built.code), tool.code);
  EXPECT_EQ(built.flags, tool.flags);
  // An auxiliary line is endless, so its two stored points may lie anywhere on it. A zero cross
  // product shows that each is on the expected line: for the line from (0, 0) to (1, 1) the point
  // (40, 40) gives 40 - 40 = 0. The perpendicular pair is stored as a point and falls through to
  // the last branch.
  if (const auto* line = built.As<Line2D>(); line && !built.finite()) {
    const Line2D expected = std::get<Line2D>(tool.shape);
    for (const Point2D p : {line->p1, line->p2})
      EXPECT_NEAR(Cross2(p - expected.p1, expected.p2 - expected.p1), 0, 1e-9);
  } else if (const auto* circle = built.As<Circle2D>()) {
    // The tolerance allows for rounding in a calculated centre and radius.
    EXPECT_THAT(circle->centre, IsWithin(1e-9, std::get<Circle2D>(tool.shape).centre));
    EXPECT_NEAR(circle->radius, std::get<Circle2D>(tool.shape).radius, 1e-9);
  } else {
    // Points, arcs and finite segments have to match to the last bit.
    EXPECT_TRUE(built.shape == tool.shape);
  }
}

TEST_P(EveryTool, CancelsWithoutATrace) {
  // A full copy, so the comparison below would also notice a changed entity, not just an added
  // one.
  const Drawing before = drawing;
  const Image blank = user.Capture();
  Prepare();
  user.MoveTo({30, 95});
  // The first only leaves the follow-up of a common tangent.
  user.RightClick(tool.last_click);
  user.RightClick(tool.last_click);
  // If a construction were still running, this move would draw its preview and the pictures would
  // differ.
  user.MoveTo({230, 100});
  EXPECT_TRUE(drawing == before);
  EXPECT_TRUE(user.Capture() == blank);
  EXPECT_THAT(driver.Texts(), Not(HasSubstr("R=")));
}

// The end of the range is exclusive: 24 cases and twice 8 circles give the indices 0 to 39.
INSTANTIATE_TEST_SUITE_P(Construction, EveryTool, testing::Range(0, static_cast<int>(ToolCases().size())));

// The cursor never leaves the line of the first radius, so no direction is chosen.
TEST_F(ConstructionTools, AnArcWithoutADirectionIsBuiltAsPreviewed) {
  // From (80, 60) to (40, 60) is half a turn either way, so the ends alone do not settle the
  // direction either.
  user.Use("Построение/Дуга/Центр&2Конца", {{60, 60}, {80, 60}});
  user.MoveTo({40, 60});
  EXPECT_THAT(driver.Texts(), HasSubstr("A= 180.00"));
  user.Click({40, 60});
  // A clockwise arc would be stored with its ends exchanged and would start at (40, 60).
  EXPECT_EQ(Newest().As<ArcShape>()->start, (Point2D{80, 60}));
}

TEST_F(ConstructionTools, AnArcTurnsTheWayTheCursorLeavesItsFirstEnd) {
  user.Use("Построение/Дуга/Центр&2Конца", {{60, 60}, {80, 60}});
  // Leaving (80, 60) downwards makes the arc clockwise. In the table the same clicks follow a move
  // upwards and give 270 degrees instead of -90.
  user.MoveTo({80, 55});
  user.MoveTo({60, 30});
  EXPECT_THAT(driver.Texts(), HasSubstr("A= -90.00"));
  user.Click({60, 30});
  // Stored arcs run counter-clockwise, so the clockwise one from (80, 60) to (60, 40) is kept with
  // its ends exchanged.
  EXPECT_TRUE(Newest() == NewArcEntity(ArcShapeBetween({{60, 60}, 20}, {60, 40}, {80, 60})));
}

TEST_F(ConstructionTools, AnArcEndsExactlyOnANodeOfItsCircle) {
  drawing.Add(NewPointEntity({70, 40}));
  // Switches on the catching of nodes, which the clicks that follow depend on.
  driver.Menu("Построение/Дуга/Выбрать Узел");
  user.Use("Построение/Дуга/Центр&2Конца", {{70, 40}, {100, 40}, {70, 70}});
  // Compared without a tolerance: the end has to be the node's own coordinates.
  EXPECT_EQ(Newest().As<ArcShape>()->end, (Point2D{70, 70}));
  EXPECT_EQ(Newest().code, ConstructionCode::kArcBetweenNodes);
}

TEST_F(ConstructionTools, DegenerateClicksMakeNothing) {
  const size_t count = drawing.AllEntities().size();
  // The first end falls on the centre, so there is no radius.
  user.Use("Построение/Дуга/Центр&2Конца", {{60, 60}, {60, 60}, {70, 70}});
  // From the centre the clicks lie at (3, 1) and (9, 3), the same direction, so the arc would have
  // no length.
  user.Use("Построение/Дуга/Центр&2Конца", {{60, 60}, {63, 61}, {69, 63}});
  // The second click is on the line itself, which leaves a circle of radius 0.
  user.Use("Построение/Окружность/Касательная к линии", {{90, 22}, {50, 20}});
  user.Use("Построение/Окружность/Центр&Радиус", {{40, 40}, {40, 40}});
  // Both corners have x = 10, so the rectangle would have no width.
  user.Use("Построение/Прямоугольник/Диагональ", {{10, 50}, {10, 90}});
  // The click is on the centre of the circle and points in no direction.
  user.Use("Построение/Точка/На окружности", {{124, 70}, {150, 70}});
  EXPECT_EQ(drawing.AllEntities().size(), count);
}

TEST_F(ConstructionTools, EscapeGivesUpTheConstructionAsTheRightButtonDoes) {
  const std::size_t count = drawing.MainEntityList().size();
  user.Use("Построение/Отрезок/Свободные концы", {{10, 50}});
  driver.PressKey(Key::kEscape);
  EXPECT_EQ(editor.context.step, 0);
  // After Escape this click begins a new segment; if the old start were still held, it would
  // complete one from (10, 50) and the count would change.
  user.Click({40, 90});
  EXPECT_EQ(drawing.MainEntityList().size(), count);
  user.Click({60, 90});
  EXPECT_EQ(Newest().shape, NewSegmentEntity({{40, 90}, {60, 90}}).shape);

  user.Use("Построение/Скругление", {{20, 20}});
  EXPECT_EQ(editor.context.step, 1);
  driver.PressKey(Key::kEscape);
  EXPECT_EQ(editor.context.step, 0);
  // Escape drops the pick but keeps the tool, ready for a new first segment.
  EXPECT_EQ(editor.state, ToolState::kFillet);
  EXPECT_TRUE(LeavesNoTrail());
}

TEST_F(ConstructionTools, AChainKeepsItsNodeWhenTheSnapIsSwitchedOff) {
  user.Use("Построение/Отрезок/Выбрать узел", {{42, 41}});
  // The switch comes after the first end was caught, so this segment still starts at the node (40,
  // 40) although its other end is free.
  user.Use("Построение/Отрезок/Свободные концы", {{20, 80}});
  EXPECT_EQ(Newest().code, ConstructionCode::kSegmentFromNode);
  // The chain goes on from (20, 80). That end was free, so the next segment has no link to a node.
  user.Click({30, 90});
  EXPECT_TRUE(Newest() == NewSegmentEntity({{20, 80}, {30, 90}}));
}

TEST_F(ConstructionTools, ATypedPointLeavesTheRunningConstructionAlone) {
  user.Use("Построение/Отрезок/Свободные концы", {{10, 50}});
  driver.Menu("Построение/Точка/Координаты");
  driver.Fill(1010, "12.5");
  driver.Fill(1011, "7");
  driver.Press("Ok");
  EXPECT_TRUE(Newest() == NewPointEntity({12.5, 7}));
  // The first end at (10, 50) outlived the dialog, and this click completes the segment.
  user.Click({40, 90});
  EXPECT_TRUE(Newest() == NewSegmentEntity({{10, 50}, {40, 90}}));
}

// A point that "Добавить >>" has added is not added again by Ok; other fields, or a second "Добавить >>",
// add one more.
TEST_F(ConstructionTools, OkAfterAddingATypedPointDoesNotAddItTwice) {
  // Counts all the entities; nothing but points is added in this test, so the differences are
  // numbers of points.
  const auto points = [this] { return drawing.AllEntities().size(); };
  const auto before = points();
  driver.Menu("Построение/Точка/Координаты");
  for (const char* x : {"1", "2", "3"}) {
    driver.Fill(1010, x);
    driver.Fill(1011, "5");
    driver.Press("Добавить >>");
  }
  // The fields still hold (3, 5), which the last press has already added, so Ok just closes the
  // dialog.
  driver.Press("Ok");
  EXPECT_EQ(driver.ModalCount(), 0);
  EXPECT_EQ(points(), before + 3);
  EXPECT_TRUE(Newest() == NewPointEntity({3, 5}));

  driver.Menu("Построение/Точка/Координаты");
  driver.Fill(1010, "4");
  driver.Fill(1011, "5");
  driver.Press("Добавить >>");
  // Changing one field is enough to make it a new point: (4, 5) was added by the button and (4, 6)
  // is added by Ok, which makes five.
  driver.Fill(1011, "6");
  driver.Press("Ok");
  EXPECT_EQ(points(), before + 5);
  EXPECT_TRUE(Newest() == NewPointEntity({4, 6}));

  driver.Menu("Построение/Точка/Координаты");
  driver.Fill(1010, "4");
  driver.Fill(1011, "6");
  driver.Press("Ok");  // the same place as the last point, but typed anew
  EXPECT_EQ(points(), before + 6);
}

// Beyond some 1e154 mm a distance overflows: a circle on such a point would get an infinite radius, and the
// drawing could not be saved.
TEST_F(ConstructionTools, ATypedPointTheGeometryCannotHoldIsRefused) {
  // Replaces the contents, not the object the editor works on, and leaves (40, 40) as the one
  // node, so that the circle further down can find no other partner than the far point.
  drawing = Drawing();
  drawing.Add(NewPointEntity({40, 40}));
  const size_t count = drawing.AllEntities().size();
  driver.Menu("Построение/Точка/Координаты");
  driver.Fill(1010, "1e200");
  driver.Fill(1011, "0");
  driver.Press("Ok");
  driver.Screenshot("point-too-far");
  EXPECT_EQ(driver.TakeMessage(),
            "Ошибка: координаты точки должны быть числами не больше 1e+100 мм по модулю");
  // The dialog stays open after the refusal with its fields intact, so correcting x alone is
  // enough below.
  EXPECT_EQ(driver.Title(), "Точка");
  EXPECT_EQ(drawing.AllEntities().size(), count);
  // The limit itself is accepted.
  driver.Fill(1010, "-1e100");
  driver.Press("Ok");
  EXPECT_TRUE(Newest() == NewPointEntity({-1e100, 0}));

  user.Use("Построение/Окружность/Диаметр", {{40, 40}});
  // The follow-up takes the nearest node that is not the first end, at whatever distance, here the
  // one at x = -1e100.
  user.Use("Построение/Окружность/Диаметр", {{10, 100}});
  ASSERT_EQ(Newest().code, ConstructionCode::kCircleOnDiameter);
  // Half of 1e100 is 5e99, and the square of the distance, about 1e200, still fits in a double.
  EXPECT_EQ(Newest().As<Circle2D>()->radius, Distance({-1e100, 0}, {40, 40}) / 2);
}

TEST_F(ConstructionTools, AfterALineShownBeforeAnyClickTheRightButtonWaitsForAMove) {
  for (const char* tool : {"Вертикальная", "Горизонтальная", "Перпендикулярные"}) {
    driver.Menu(std::string("Инструменты/Линия/") + tool);
    const ToolState state = editor.state;
    user.MoveTo({55, 60});
    user.Click({55, 60});
    // The state after the first line; from here on neither a click nor a right click may change
    // it.
    const Drawing built = drawing;
    user.RightClick({55, 60});
    // At the place where the line was just built the right button does not leave the tool yet.
    EXPECT_EQ(editor.state, state) << tool;
    // A second click on the same spot must not put another line on top of the first.
    user.Click({55, 60});
    EXPECT_EQ(drawing, built) << tool;
    user.MoveTo({56, 60});
    // Once the cursor has moved, the right button leaves the tool.
    user.RightClick({56, 60});
    EXPECT_EQ(editor.state, ToolState::kNone) << tool;
    EXPECT_EQ(drawing, built) << tool;
  }
}

TEST_F(ConstructionTools, RectanglesFromNodesAreLinkedAllRound) {
  driver.Menu("Построение/Прямоугольник/Выбрать Узел");
  // The position where the new sides begin in the main list, after the entities of the fixture.
  const size_t first = drawing.MainEntityList().size();
  user.Use("Построение/Прямоугольник/Диагональ", {{42, 41}, {71, 69}});
  // By half the diagonal only the corner is linked; the sides start at the opposite corner.
  user.Use("Построение/Прямоугольник/1/2Диагонали", {{42, 41}, {71, 69}});
  std::vector<int> codes;
  for (size_t i = first; i < drawing.MainEntityList().size(); ++i)
    codes.push_back(static_cast<int>(drawing[drawing.MainEntityList()[i]].code));
  EXPECT_EQ(codes, (std::vector<int>{21, 22, 21, 22, 0, 22, 21, 22}));
  // The first node is the centre and the second a corner, so the opposite corner is 2 * 40 - 70 =
  // 10 in both directions. The first side of the second rectangle starts there.
  EXPECT_TRUE((drawing[drawing.MainEntityList()[first + 4]].shape == Shape{Line2D{{10, 10}, {70, 10}}}));
}

// Two parallel segments 20 mm apart, and a corner of two sides 10 mm long.
TEST_F(EditorTest, ACornerThatCannotBeMadeSaysWhyAndChangesNothing) {
  for (const Line2D& side : {Line2D{{20, 20}, {120, 20}}, Line2D{{20, 40}, {120, 40}},
                             Line2D{{150, 20}, {160, 20}}, Line2D{{150, 20}, {150, 30}}})
    drawing.Add(NewSegmentEntity(side));
  const Drawing before = drawing;
  // A fillet takes a third click after its two segments, a chamfer does not. In a right angle a
  // fillet of radius 12 would begin 12 mm from the corner, beyond the end of sides that are 10 mm
  // long.
  const struct {
    const char* name;
    const char* tool;
    double radius;
    std::vector<Point2D> clicks;
    const char* message;
  } cases[] = {
      {"a fillet of parallel segments",
       "Построение/Скругление",
       5,
       {{50, 20}, {50, 40}, {50, 30}},
       "Ошибка: отрезки параллельны, угла между ними нет"},
      {"a fillet too large for its sides",
       "Построение/Скругление",
       12,
       {{155, 20}, {150, 25}, {152, 22}},
       "Ошибка: радиус скругления слишком велик для этих отрезков"},
      {"a chamfer of parallel segments",
       "Построение/Фаска",
       5,
       {{50, 20}, {50, 40}},
       "Ошибка: отрезки параллельны, угла между ними нет"},
      {"a chamfer as long as its sides",
       "Построение/Фаска",
       5,
       {{155, 20}, {150, 25}},
       "Ошибка: фаска не помещается на этих отрезках"},
  };
  for (const auto& [name, tool, radius, clicks, message] : cases) {
    // The editor keeps the radius between constructions, so each case sets its own.
    driver.Menu("Построение/Радиус скругления");
    driver.Fill(fillet_dialog::kRadius, Format("%g", radius));
    driver.Press(kOk);
    driver.Menu(tool);
    for (const Point2D click : clicks) user.Click(click);
    EXPECT_EQ(driver.TakeMessage(), message) << name;
    EXPECT_EQ(drawing, before) << name;
    // Nothing may stay picked, or the clicks of the next case would be counted from the wrong
    // step.
    EXPECT_EQ(editor.context.step, 0) << name;
  }
}

// The second click of a fillet on its first segment takes no other one that lies nearest.
TEST_F(EditorTest, AFilletOfOneSegmentIsRefusedAndWaitsForTheSecond) {
  drawing.Add(NewSegmentEntity({{20, 20}, {120, 20}}));
  drawing.Add(NewSegmentEntity({{20, 40}, {120, 40}}));
  const EntityHandle side = drawing.Add(NewSegmentEntity({{120, 20}, {120, 60}}));
  // Both clicks are nearest to the lower segment, one at each part of it.
  user.Use("Построение/Скругление", {{40, 20}, {80, 20}});
  EXPECT_EQ(driver.TakeMessage(), "Ошибка: оба щелчка указывают на один отрезок; укажите второй отрезок");
  EXPECT_EQ(drawing.MainEntityList().size(), 3u);
  // The first segment stays picked, so the next click has to name just the second one.
  EXPECT_EQ(editor.context.step, 1);
  user.Click({120, 50});
  // Chooses the side of the corner on which the fillet goes.
  user.Click({110, 30});
  EXPECT_EQ(driver.Message(), "");
  // The three segments and the new arc.
  EXPECT_EQ(drawing.MainEntityList().size(), 4u);
  // The upright side began at (120, 20) and has been cut back by 5 mm to where the arc touches it.
  EXPECT_EQ(drawing.ShapeOf<Line2D>(side)->p1, (Point2D{120, 25}));
}

// Each follow-up keeps the first pick; the ones made for a single construction go back to their tool.
TEST_F(EditorTest, FollowUpsKeepTheirPickAndReturnAsTheirToolSays) {
  using enum ToolState;
  for (const Point2D point : {Point2D{40, 40}, {90, 40}}) drawing.Add(NewPointEntity(point));
  BuildHorizontalAuxLine(drawing, {0, 20});
  drawing.Add(NewCircleEntity({{150, 70}, 20}));

  user.Use("Построение/Окружность/Касательная к линии", {{50, 22}});
  // The same item chosen again with a line already picked asks for a second line.
  driver.Menu("Построение/Окружность/Касательная к линии");
  EXPECT_EQ(editor.state, kCircleToTwoLines);
  user.Click({50, 60});  // there is no second line
  // The failed follow-up falls back to the tool it came from, and step 1 shows that the first line
  // is still picked.
  EXPECT_EQ(editor.state, kCircleToLine);
  EXPECT_EQ(editor.context.step, 1);

  user.Use("Инструменты/Линия/Линия", {{41, 41}});
  driver.Menu("Инструменты/Линия/Линия через 2 Узла");
  EXPECT_EQ(editor.state, kAuxLineThroughNodes);
  // The follow-up leaves the item of its parent tool checked.
  EXPECT_TRUE(driver.IsMenuChecked("Инструменты/Линия/Линия"));
  const size_t lines = drawing.AuxEntityList().size();
  user.Click({89, 41});
  EXPECT_EQ(drawing.AuxEntityList().size(), lines + 1);
  // The line was built, yet the first node is still held, ready for another line through it.
  EXPECT_EQ(editor.context.step, 1);

  user.Use("Инструменты/Линия/Касательная к окружности", {{150, 95}});
  driver.Menu("Инструменты/Линия/Касательная к окружности");
  user.Click({250, 100});  // there is no second circle
  // Here too the missing partner leads back to the simple tool with the first circle kept.
  EXPECT_EQ(editor.state, kAuxTangentLine);
  EXPECT_EQ(editor.context.step, 1);

  user.Use("Построение/Окружность/Диаметр", {{41, 41}});
  driver.Menu("Построение/Окружность/Диаметр");
  EXPECT_EQ(editor.state, kDiameterCircleOnPoints);
  // The nearest node is (40, 40), already the first end, so (90, 40) is taken and the centre comes
  // to (65, 40).
  user.Click({42, 42});  // the first end is not taken again
  EXPECT_EQ(editor.state, kDiameterCircle);
  const Entity& circle = drawing[drawing.MainEntityList().back()];
  EXPECT_EQ(circle.code, ConstructionCode::kCircleOnDiameter);
  EXPECT_THAT(circle.As<Circle2D>()->centre, IsWithin(1e-9, Point2D{65, 40}));

  driver.Menu("Инструменты/Линия/Горизонтальная");
  user.MoveTo({50, 50});
  driver.Menu("Инструменты/Линия/Горизонтальная через узел");
  // The step counts as 1 before any click, because this line is shown as soon as the cursor is
  // over the drawing.
  EXPECT_EQ(editor.context.step, 1);
  EXPECT_TRUE(driver.IsMenuChecked("Инструменты/Линия/Горизонтальная"));
  // One right click ends the follow-up and its parent tool together, and the menu marks have to go
  // with them.
  user.RightClick({50, 50});
  EXPECT_EQ(editor.state, kNone);
  EXPECT_FALSE(driver.IsMenuChecked("Инструменты/Линия/Горизонтальная через узел"));
}

}  // namespace
}  // namespace kalvo
