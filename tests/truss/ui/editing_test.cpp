// Building and changing a truss with the mouse, the keyboard and the dialogs.
#include "tests/support/number_fields.h"
#include "tests/truss/dolgar_fixture.h"
#include "tests/truss/sample_trusses.h"
#include "truss/ui/data_window.h"

namespace kalvo::truss {
namespace {

using testing::ElementsAre;

// The clicks fall beside the grid points on purpose: with a step of 0,5 m they snap to (1000,
// 500), (2000, 500) and (1500, 1500) mm. The step is typed with a decimal comma, which the field
// has to accept.
TEST_F(Dolgar, TwoRodFrameBuiltByMouseIsCalculated) {
  SetScale("0.01");
  driver_.Menu("Установки/Сетка");
  Confirm({{kGridStepEdit, "0,5"}});
  for (Position near : {Position{1040, 470}, {1980, 520}, {1510, 1460}}) ClickAt(near);
  Tool("Стержни");
  // Nodes are numbered in the order in which they were clicked. The pair 1, 1 gives nothing, 0-2
  // and 1-2 give rods, and 2-0 is the first rod from its other end, so two rods remain.
  for (int node : {1, 1, 0, 2, 1, 2, 2, 0}) ClickNode(node);  // one start taken back, one rod repeated
  Tool("Неподвижные опоры");
  for (int node : {0, 1}) ClickNode(node);
  Tool("Силы");
  ClickNode(2);
  Confirm({{kForceYEdit, "-10"}});
  driver_.Screenshot("dolgar-frame");
  EXPECT_FALSE(driver_.IsMenuEnabled("Файл/Печать"));

  Calculate();

  EXPECT_EQ(OpenResultWindows(), 3);
  EXPECT_TRUE(driver_.IsMenuEnabled("Файл/Печать"));
  // The rods are 1118.03 mm long and 1000 mm high, so each carries 5000 * 1118.03 / 1000 = 5590.17
  // N in compression. The sag fits 100 mm² and 2e5 N/mm²: 10000 * 1118.03 / (2 * 2e7 * 0.8) =
  // 0.3494 mm.
  EXPECT_NEAR(model_.nodes[2].displacement.v, -0.3494, 0.00005);
  EXPECT_THAT(program_.Results().stresses.Table().Columns()[1].values, ElementsAre("-5590.2", "-5590.2"));
  EXPECT_THAT(program_.Results().displacements.Table().Columns()[1].values,
              ElementsAre("0.00", "0.00", "-0.35"));
  EXPECT_EQ(Pixels(kRodColour), 0);
}

// Each edit gets a freshly opened and calculated triangle, because an edit such as the deletion
// would leave the next one without its node and without results to hide.
TEST_F(Dolgar, EveryEditHidesTheResults) {
  const auto click_in = [this](const char* tool, int node) {
    Tool(tool);
    ClickNode(node);
  };
  // The edits are kept as functions and run later: no triangle is open yet, and the last one has
  // to read model_.nodes[2] after Open.
  const std::pair<const char*, std::function<void()>> edits[] = {
      {"force",
       [&] {
         click_in("Силы", 2), Confirm({{kForceYEdit, "-20"}});
       }},
      {"support's kind", [&] { click_in("Неподвижные опоры", 1); }},
      {"new support", [&] { click_in("Горизонтально неподвижные опоры", 2); }},
      {"deletion", [&] { click_in("Удаление", 2); }},
      {"one rod",
       [&] {
         click_in("Параметры стержня", 2), Confirm({{kAreaEdit, "50"}});
       }},
      {"all areas",
       [&] {
         Tool("Одинаковые сечения"), Confirm({{kAreaEdit, "50"}});
       }},
      {"all moduli",
       [&] {
         Tool("Одинаковые модули упругости"), Confirm({{kModulusEdit, "7e4"}});
       }},
      {"new node",
       [&] {
         Tool("Узлы"), ClickAt({1000, 1000});
       }},
      {"moved node",
       [&] {
         driver_.DoubleClick(program_.Editor(), PixelOf(PositionOf(model_.nodes[2])), MouseButton::kRight);
         Confirm({{kNodeXEdit, "1.25"}});
       }},
  };
  for (const auto& [name, edit] : edits) {
    Open(Triangle());
    Calculate();
    // Stops the test if there are no results, since the check for 0 windows after the edit would
    // then pass without proving anything.
    ASSERT_EQ(OpenResultWindows(), 3) << name;
    edit();
    EXPECT_EQ(OpenResultWindows(), 0) << name;
    EXPECT_FALSE(driver_.IsMenuEnabled("Файл/Печать")) << name;
    EXPECT_FALSE(driver_.IsMenuEnabled("Результаты/Показать напряжения")) << name;
  }
}

// On a grid of 1000 mm the cursor snaps from (1300, 2200) to (1000, 2000), where Enter sets node
// 0. Right and Up lead to (2000, 3000), where one Enter sets node 1 and the next selects it.
TEST_F(Dolgar, KeyboardMovesTheCursorFromGridPointToGridPoint) {
  SetScale("0.05");
  Tool("Стержни");
  driver_.MouseMove(program_.Editor(), PixelOf({1300, 2200}));
  driver_.PressKey(Key::kRight);  // only snaps
  Tool("Узлы");
  for (Key key : {Key::kEnter, Key::kRight, Key::kUp, Key::kEnter, Key::kEnter}) driver_.PressKey(key);
  ASSERT_EQ(model_.NodeCount(), 2);
  EXPECT_EQ(model_.nodes[1].x, 2000);
  EXPECT_EQ(model_.nodes[1].y, 3000);

  // The last Enter has selected the node: it blinks, and coordinates count from it.
  const int picked = Pixels(kPickedNodeColour);
  driver_.Advance(1000);
  EXPECT_LT(Pixels(kPickedNodeColour), picked);
  // Two steps bring the cursor from x = 2000 to 0 and the other three change nothing, which is -2
  // m counted from the selected node.
  for (int i = 0; i < 5; ++i) driver_.PressKey(Key::kLeft);  // stops at the window's edge
  EXPECT_EQ(CursorCoordinatesText(program_.workspace), "X: -2   Y: 0");

  // Right and Down lead from (0, 3000) to (1000, 2000), back onto node 0, so Insert opens the
  // dialog for that node.
  for (Key key : {Key::kRight, Key::kDown, Key::kInsert}) driver_.PressKey(key);
  EXPECT_EQ(driver_.Text(kCoordinateLabel), "Относительная координата [m]");
  driver_.Screenshot("dolgar-node");
  // Relative 0, 0 is the place of node 1 itself, so node 0 has to stay where it was.
  Confirm({{kNodeXEdit, "0"}, {kNodeYEdit, "0"}});
  EXPECT_EQ(model_.nodes[0].x, 1000) << "moved onto another node";
  driver_.PressKey(Key::kInsert);
  // X becomes 2000 - 250 = 1750. Y is not filled in, so it keeps the -1 m that stands for 2000.
  Confirm({{kNodeXEdit, "-0.25"}});
  EXPECT_EQ(model_.nodes[0].x, 1750);
  EXPECT_EQ(model_.nodes[0].y, 2000);
}

TEST_F(Dolgar, DeletingOffersToTakeOnlyTheSupport) {
  Open(Triangle());
  Tool("Удаление");
  ClickNode(1);
  // The answer true removes just the support; false, given for node 0 below, removes the node with
  // what is attached to it.
  EXPECT_EQ(driver_.TakeMessage(true), "Удалить только закрепление?");
  EXPECT_EQ(model_.supports.size(), 1u);
  EXPECT_EQ(model_.RodCount(), 3);

  // Node 0 takes its support and two of the three rods with it. The later nodes move down by one,
  // so the force on node 2 has to be renumbered to node 1.
  ClickNode(0);
  driver_.TakeMessage(false);
  EXPECT_EQ(model_.NodeCount(), 2);
  EXPECT_TRUE(model_.supports.empty());
  EXPECT_EQ(model_.RodCount(), 1);
  EXPECT_EQ(model_.forces.at(0).node, 1);

  // The last rod joins the two remaining nodes, so the centre of their bounds lies on it, away
  // from both ends.
  ClickAt(NodeBounds(model_).Centre());
  EXPECT_EQ(model_.RodCount(), 0);
  EXPECT_EQ(model_.NodeCount(), 2);
}

// With the frame's own -10 kN along Y, typing -10 for X gives sqrt(200) = 14.142 and an angle in
// the third quadrant, -135 degrees and not 45.
TEST_F(Dolgar, ForceIsEnteredEitherWayAndZeroRemovesIt) {
  Open(TwoRodFrame());
  Tool("Силы");
  ClickNode(2);
  driver_.Fill(kForceXEdit, "-10");
  driver_.Press(kModulusRadio);
  EXPECT_EQ(driver_.Text(kForceModulusEdit), "14.142");
  EXPECT_EQ(driver_.Text(kForceAngleEdit), "-135.000");
  EXPECT_FALSE(driver_.IsEnabled(kForceXEdit));
  driver_.Screenshot("dolgar-force");
  Confirm({{kForceModulusEdit, "30"}, {kForceAngleEdit, "270"}});
  // 30 kN at 270 degrees points straight down and is stored in newtons. The cosine of that angle
  // is not exactly 0 in floating point, hence the tolerance.
  EXPECT_NEAR(model_.forces.at(0).fx, 0, 1e-9);
  EXPECT_DOUBLE_EQ(model_.forces.at(0).fy, -30000);

  ClickNode(2);
  // No radio button is pressed first, so the dialog has to open in the form in which it was last
  // confirmed.
  Confirm({{kForceModulusEdit, "0"}});
  EXPECT_TRUE(model_.forces.empty());
}

// The fields show kN with three decimals: Ok or a switch of the form with the fields left as shown keeps the
// force that they stand for, where reading them back would round it (0.4 N would even remove the force).
TEST_F(Dolgar, AForceLeftAsShownKeepsItsValue) {
  TrussModel truss = Triangle();
  truss.forces = {{2, 0.4, -1234.5678}};
  Open(truss);
  // Read after Open and not taken from the literals, so that the exact comparisons below hold even
  // if opening rounds the values.
  const TrussForce kept = model_.forces.at(0);
  Tool("Силы");
  ClickNode(2);
  EXPECT_EQ(driver_.Text(kForceXEdit), "0.000");
  EXPECT_EQ(driver_.Text(kForceYEdit), "-1.235");
  driver_.Press(kOk);
  ASSERT_EQ(model_.forces.size(), 1u);
  EXPECT_EQ(model_.forces[0].fx, kept.fx);
  EXPECT_EQ(model_.forces[0].fy, kept.fy);

  ClickNode(2);
  // If a switch took its numbers from the shown text, -1.235 kN would come back as -1235 N instead
  // of -1234.5678 N.
  driver_.Press(kModulusRadio);
  driver_.Press(kProjectionsRadio);
  driver_.Press(kModulusRadio);
  driver_.Press(kOk);
  ASSERT_EQ(model_.forces.size(), 1u);
  EXPECT_EQ(model_.forces[0].fx, kept.fx);
  EXPECT_EQ(model_.forces[0].fy, kept.fy);

  // A typed value is taken as typed.
  ClickNode(2);
  Confirm({{kForceModulusEdit, "2"}});
  EXPECT_NEAR(std::hypot(model_.forces.at(0).fx, model_.forces[0].fy), 2000, 1e-3);
}

// The fields of a dialog are tried one after another without opening it again, so a refusal has to
// leave it open until Cancel.
TEST_F(Dolgar, EveryNumberFieldRefusesATextThatIsNoNumber) {
  Open(TwoRodFrame());
  const TrussModel before = model_;
  // The button is the one that submits the entry. The tools for all rods come twice in the table,
  // because "Ввести всем" has to refuse the same texts as Ok.
  struct NumberDialog {
    std::function<void()> open;
    std::vector<int> fields;
    Driver::Control button = kOk;
  };
  // The path is captured by value: the returned function runs after this call has ended, when a
  // reference to the parameter would dangle.
  const auto menu = [this](const char* path) { return [this, path] { driver_.Menu(path); }; };
  const auto at_node = [this](const char* tool) {
    return [this, tool] {
      Tool(tool);
      ClickNode(2);
    };
  };
  const NumberDialog dialogs[] = {
      {menu("Установки/Масштаб"), {kScaleEdit}},
      {menu("Установки/Сетка"), {kGridStepEdit}},
      {at_node("Силы"), {kForceXEdit, kForceYEdit}},
      {[this, open = at_node("Силы")] {
         open();
         driver_.Press(kModulusRadio);
       },
       {kForceModulusEdit, kForceAngleEdit}},
      {[this] {
         Tool("Узлы");
         driver_.DoubleClick(program_.Editor(), PixelOf(PositionOf(model_.nodes[1])), MouseButton::kRight);
       },
       {kNodeXEdit, kNodeYEdit}},
      {[this] { Tool("Одинаковые сечения"); }, {kAreaEdit}},
      {[this] { Tool("Одинаковые сечения"); }, {kAreaEdit}, "Ввести всем"},
      {[this] { Tool("Одинаковые модули упругости"); }, {kModulusEdit}},
      {[this] { Tool("Одинаковые модули упругости"); }, {kModulusEdit}, "Ввести всем"},
      {at_node("Параметры стержня"), {kAreaEdit, kModulusEdit}},
  };
  for (const NumberDialog& dialog : dialogs) {
    dialog.open();
    for (int field : dialog.fields) {
      ExpectNoNumbersRefused(driver_, field, kNoNumberMessage, dialog.button);
      ExpectBeyondDoubleRefused(driver_, field, dialog.button);
    }
    driver_.Press(kCancel);
  }
  ASSERT_EQ(model_.forces.size(), 1u) << "a force of letters is no force of 0";
  EXPECT_EQ(model_.forces[0].fy, -10000);
  EXPECT_EQ(model_.nodes[1].x, before.nodes[1].x);
  EXPECT_EQ(model_.nodes[1].y, before.nodes[1].y);
  for (const TrussRod& rod : model_.rods) {
    EXPECT_EQ(rod.parameters.area, before.default_rod.area);
    EXPECT_EQ(rod.parameters.modulus, before.default_rod.modulus);
  }
  EXPECT_EQ(view_.scale, 0.05);

  // Letters cannot be turned into a modulus and an angle either.
  at_node("Силы")();
  ExpectSwitchRefused(driver_, kForceXEdit, kModulusRadio, kProjectionsRadio);
  driver_.Press(kCancel);
}

// The file keeps 32-bit numbers: a value beyond them, or so small that it would be kept as 0, is refused with
// the range in the field's own unit, not changed without a word.
TEST_F(Dolgar, EveryNumberFieldRefusesWhatTheFileCannotHold) {
  Open(TwoRodFrame());
  const TrussModel before = model_;
  const double grid_step = view_.grid_step;
  const auto at_node = [this](const char* tool) {
    return [this, tool] {
      Tool(tool);
      ClickNode(2);
    };
  };
  // A normal 32-bit float reaches from about 1.2e-38 to 3.4e+38. Areas and moduli show these
  // limits as they are. Metres and kilonewtons are kept as millimetres and newtons, numbers 1000
  // times larger, so their limits are 1000 times smaller. The sign does not count, as the negative
  // rows show.
  const struct {
    std::function<void()> open;
    int field;
    const char* typed;
    const char* range;  // in the field's unit: mm or m, mm², N/mm², kN
  } cases[] = {
      {[this] { driver_.Menu("Установки/Сетка"); }, kGridStepEdit, "1e300", "от 1.2e-41 до 3.4e+35"},
      {at_node("Силы"), kForceXEdit, "1e300", "от 1.2e-41 до 3.4e+35"},
      {at_node("Силы"), kForceYEdit, "-1e-300", "от 1.2e-41 до 3.4e+35"},
      {[this, open = at_node("Силы")] {
         open();
         driver_.Press(kModulusRadio);
       },
       kForceModulusEdit, "1e-300", "от 1.2e-41 до 3.4e+35"},
      {[this] {
         Tool("Узлы");
         driver_.DoubleClick(program_.Editor(), PixelOf(PositionOf(model_.nodes[1])), MouseButton::kRight);
       },
       kNodeXEdit, "-1e300", "от 1.2e-41 до 3.4e+35"},
      {[this] { Tool("Одинаковые сечения"); }, kAreaEdit, "1e300", "от 1.2e-38 до 3.4e+38"},
      {[this] { Tool("Одинаковые сечения"); }, kAreaEdit, "1e-300", "от 1.2e-38 до 3.4e+38"},
      {[this] { Tool("Одинаковые модули упругости"); }, kModulusEdit, "1e39", "от 1.2e-38 до 3.4e+38"},
      {at_node("Параметры стержня"), kAreaEdit, "1e-39", "от 1.2e-38 до 3.4e+38"},
  };
  for (const auto& [open, field, typed, range] : cases) {
    open();
    ExpectEntryRefused(driver_, field, typed, range);
    driver_.Press(kCancel);
  }
  driver_.Screenshot("dolgar-area-beyond-the-file");
  EXPECT_EQ(view_.grid_step, grid_step);
  ASSERT_EQ(model_.forces.size(), 1u) << "a force too small to keep is no reason to remove it";
  EXPECT_EQ(model_.forces[0].fy, -10000);
  EXPECT_EQ(model_.nodes[1].x, before.nodes[1].x);
  for (const TrussRod& rod : model_.rods) {
    EXPECT_EQ(rod.parameters.area, before.default_rod.area);
    EXPECT_EQ(rod.parameters.modulus, before.default_rod.modulus);
  }
}

// The fields show an area with one decimal and a modulus with none: Ok on a field left as it was shown keeps
// the value that it stands for, where reading the shown text back would round it (0.04 would even become 0).
TEST_F(Dolgar, RodParametersLeftAsShownKeepTheirValues) {
  TrussModel truss = Triangle();
  truss.default_rod = {.area = 0.04, .modulus = 70000.6};
  // Changing default_rod alone would leave the rods that the triangle already has with their old
  // parameters.
  for (TrussRod& rod : truss.rods) rod.parameters = truss.default_rod;
  Open(truss);
  const RodParameters kept = model_.rods[2].parameters;
  Tool("Параметры стержня");
  ClickNode(2);
  EXPECT_EQ(driver_.Text(kAreaEdit), "0.0");
  EXPECT_EQ(driver_.Text(kModulusEdit), "70001");
  driver_.Press(kOk);
  // No message means that the shown "0.0" was not read back as a section of zero.
  EXPECT_EQ(driver_.Message(), "");
  EXPECT_EQ(model_.rods[2].parameters.area, kept.area);
  EXPECT_EQ(model_.rods[2].parameters.modulus, kept.modulus);

  // The same for the value that the tools for all rods show and give to every rod.
  program_.workspace.model.default_rod = {.area = 12.34, .modulus = 70000.6};
  Tool("Одинаковые сечения");
  EXPECT_EQ(driver_.Text(kAreaEdit), "12.3");
  driver_.Press(kOk);
  Tool("Одинаковые модули упругости");
  driver_.Press(kOk);
  EXPECT_EQ(driver_.ModalCount(), 0);
  for (const TrussRod& rod : model_.rods) {
    EXPECT_EQ(rod.parameters.area, 12.34);
    EXPECT_EQ(rod.parameters.modulus, 70000.6);
  }
}

// Rods 1 and 2 meet at node 2, so a click there picks both of them and leaves rod 0 alone.
TEST_F(Dolgar, RodParametersReachTheRodsUnderTheCursorOnlyOnOk) {
  TrussModel truss = Triangle();
  truss.rods[2].parameters.area = 300;
  Open(truss);
  Tool("Параметры стержня");
  ClickNode(2);
  driver_.Screenshot("dolgar-rod");
  driver_.Press(kCancel);
  EXPECT_EQ(model_.rods[2].parameters.area, 300);

  ClickNode(2);
  // The negative modulus holds back the whole entry and leaves the dialog open with 25 still in
  // its field: the next Confirm fills in just the modulus, yet rod 1 ends up with 25.
  Confirm({{kAreaEdit, "25"}, {kModulusEdit, "-1"}});
  EXPECT_EQ(driver_.TakeMessage(), "Модуль упругости не может быть отрицательным");
  Confirm({{kModulusEdit, "70000"}});
  EXPECT_EQ(model_.rods[0].parameters.area, 100);
  EXPECT_EQ(model_.rods[1].parameters.area, 25);
  EXPECT_EQ(model_.rods[2].parameters.modulus, 70000);
}

TEST_F(Dolgar, OneSectionGoesToPresentAndFutureRods) {
  Open(TwoRodFrame());
  Tool("Одинаковые сечения");
  Confirm({{kAreaEdit, "abc"}});
  driver_.Screenshot("dolgar-section-no-number");
  EXPECT_THAT(driver_.TakeMessage(), testing::HasSubstr("В этом поле должно быть число"));
  Confirm({{kAreaEdit, "0"}});
  EXPECT_EQ(driver_.TakeMessage(), "Поперечное сечение не может быть нулевым");
  Confirm({{kAreaEdit, "-0.5"}});
  EXPECT_EQ(driver_.TakeMessage(), "Поперечное сечение не может быть отрицательным");
  driver_.Fill(kAreaEdit, "250");
  driver_.Press("Ввести всем");
  // "Ввести всем" has already given 250 to the rods, so Cancel closes the dialog without taking it
  // back.
  driver_.Press(kCancel);
  Tool("Стержни");
  // The rod drawn now is the third one. It has to get 250 as well, so the value must also have
  // become the default for new rods.
  for (int node : {0, 1}) ClickNode(node);
  ASSERT_EQ(model_.RodCount(), 3);
  for (const TrussRod& rod : model_.rods) EXPECT_EQ(rod.parameters.area, 250);
}

}  // namespace
}  // namespace kalvo::truss
