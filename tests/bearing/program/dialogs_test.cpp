// What the input dialogs store and when, the viscosity graph, and the help.
#include "bearing/model/input_fields.h"
#include "bearing/ui/look.h"
#include "bearing/ui/oil_graph_dialog.h"
#include "resources/lisbrok/commands.h"
#include "tests/bearing/program/program_fixture.h"
#include "tests/bearing/reference_cases.h"
#include "tests/support/number_fields.h"

namespace kalvo::bearing {
namespace {

using testing::HasSubstr;

TEST_F(Lisbrok, RefusedInputKeepsTheDialogOpenAtTheField) {
  // The force 20000 is within range and only the speed -5 is refused. The force is still 10000 at
  // the end, so a refused Ok stores none of the dialog's fields, not even the good ones before the
  // bad one.
  Load(ThrustCase());
  driver.Menu(kConditionsMenu);
  EXPECT_THAT(driver.Texts(), HasSubstr("Макс. допустимая нагрузка, МПа"));
  Enter({"20000", "-5"});
  EXPECT_THAT(driver.TakeMessage(), HasSubstr("Скорость вращения  должна лежать между"));
  EXPECT_TRUE(driver.HasFocus(kFirstEdit + 1));
  driver.Press(kCancel);
  EXPECT_EQ(Current().thrust.conditions.force, 10000);
}

// Letters get the message of the suite's number fields, a number out of range the field's own.
TEST_F(Lisbrok, EveryNumberFieldRefusesATextThatIsNoNumber) {
  // Works on whichever dialog is on top and expects its edits to have consecutive ids from
  // kFirstEdit. An ASSERT in here leaves only this lambda, so the calling test goes on to the next
  // dialog.
  const auto check_fields = [this](int count) {
    for (int id = kFirstEdit; id < kFirstEdit + count; ++id) {
      const std::string kept = driver.Text(id);
      // 1e300 parses as a number, so it gets past the letters check and must be stopped by the
      // field's own range.
      driver.Fill(id, "1e300");
      driver.Press(kOk);
      const std::string range = driver.TakeMessage();
      ASSERT_THAT(range, HasSubstr(" между ")) << id;
      // Only one field may be wrong at a time, otherwise the next Ok could report this field
      // instead of the one under test.
      driver.Fill(id, kept);
      ExpectNoNumbersRefused(driver, id, kNoNumberMessage);
    }
  };
  // The small dialog numbers its single edit from kFirstEdit too, so check_fields(1) reaches it
  // while it lies on top. It has to be cancelled before the Отмена of the dialog behind it.
  const auto check_dialog = [&](const char* menu, int count, bool more) {
    driver.Menu(menu);
    check_fields(count);
    if (more) {
      driver.Press(kMoreButton);
      check_fields(1);
      driver.Press(kCancel);
    }
    driver.Press(kCancel);
  };
  for (Document document : {FluidCase(), SemiFluidCase(), ThrustCase()}) {
    // Every kind of bearing gets the same two-point oil, because the oil check below walks all of
    // AllOilFields and the fields not being tested must hold acceptable values.
    document.oil = {.mode = OilMode::kTwoPoints,
                    .temperature_1 = 40,
                    .viscosity_1 = 0.05,
                    .temperature_2 = 80,
                    .viscosity_2 = 0.01,
                    .heat_capacity = 1900,
                    .density = 880};
    Load(document);
    VisitBearing(document, [&](const auto& bearing) {
      // The counts come from the model's field lists, so a field added there is checked without a
      // change here. A thrust bearing has no small geometry dialog, and only the fluid bearing has
      // one for its conditions.
      check_dialog(kGeometryMenu, std::ssize(FieldsOf(bearing.geometry)),
                   document.kind != BearingKind::kThrust);
      check_dialog(kConditionsMenu, std::ssize(FieldsOf(bearing.conditions)),
                   document.kind == BearingKind::kFluid);
    });
    check_dialog(kOilMenu, std::ssize(AllOilFields()), false);
    EXPECT_EQ(WriteBearingArchive(Current()), WriteBearingArchive(document))
        << "letters are not a clearance of 0, nor any other number";
  }

  // The last document of the loop is still loaded with its two-point oil, so the graph opens
  // without pressing kTwoPointsRadio first.
  driver.Menu(kOilMenu);
  driver.Press(kGraphButton);
  driver.Press(kGridGraph);
  for (const int id : {kGridStepXEdit, kGridStepYEdit}) {
    ExpectNoNumbersRefused(driver, id, kNoNumberMessage);
  }
  driver.Press(kCancel);
}

// The first digits that a user types go into the first field, whichever the bearing and the oil's mode.
TEST_F(Lisbrok, EveryInputDialogOpensWithTheKeyboardInItsFirstNumberField) {
  for (const Document& document : {FluidCase(), SemiFluidCase(), ThrustCase()}) {
    Load(document);
    for (const char* menu : {kGeometryMenu, kConditionsMenu, kOilMenu}) {
      driver.Menu(menu);
      EXPECT_TRUE(driver.HasFocus(kFirstEdit)) << menu << " " << static_cast<int>(document.kind);
      driver.Press(kCancel);
    }
  }
}

TEST_F(Lisbrok, LongNumbersSurviveASecondOk) {
  Load(FluidCase());
  // The second pass types nothing, so Ok reads back the texts that the dialog itself wrote. Shown
  // with six digits, 1234.56789 would come back as 1234.57.
  for (const std::vector<const char*>& typed : {std::vector{"1234500", "1234.56789"}, {}}) {
    driver.Menu(kConditionsMenu);
    Enter(typed);
    EXPECT_EQ(Current().fluid.conditions.force, 1234500);
    EXPECT_EQ(Current().fluid.conditions.speed, 1234.56789);
  }
}

TEST_F(Lisbrok, ChoosingTheSameKindAgainClearsTheInput) {
  Load(ThrustCase());
  driver.Menu(kKindMenu);
  driver.Screenshot("lisbrok-kind");
  // Ok is pressed without touching a radio button. The kind stays, but the input is gone, so there
  // is nothing to calculate.
  driver.Press(kOk);
  EXPECT_EQ(Current().kind, BearingKind::kThrust);
  EXPECT_FALSE(driver.IsMenuEnabled("Расчет"));
}

// Отмена of a dialog undoes what its small dialog or its radio buttons stored, and the results stay those
// of the input.
TEST_F(Lisbrok, CancelRestoresWhatTheSmallDialogsTook) {
  struct Case {
    Document document;
    const char* menu;
    ControlId button;
    const char* text;  // typed into the small dialog and taken with Ok
    int edits;         // of the dialog behind it
  };
  const Case cases[] = {{FluidCase(), kGeometryMenu, kMoreButton, "0.07", 6},
                        {SemiFluidCase(), kGeometryMenu, kMoreButton, "0.07", 2},
                        {FluidCase(), kConditionsMenu, kMoreButton, "150", 4},
                        {FluidCase(), kOilMenu, kWorkingZoneRadio, nullptr, 2}};
  for (const Case& test : cases) {
    Load(test.document);
    driver.Menu("Расчет");
    driver.CloseModals();
    ASSERT_TRUE(driver.IsMenuEnabled("Результаты"));
    // Taken after the calculation, so that a change the calculation makes to the document is not
    // blamed on the dialog.
    const auto calculated = WriteBearingArchive(Current());
    driver.Menu(test.menu);
    std::vector<std::string> shown;
    for (int id = kFirstEdit; id < kFirstEdit + test.edits; ++id) {
      shown.push_back(driver.Text(id));
      // The outer fields are changed before the small dialog opens, so the test also catches outer
      // texts being stored along with the small dialog's value.
      driver.Fill(id, "3");
    }
    driver.Press(test.button);
    if (test.text) Enter({test.text});
    driver.Press(kCancel);
    EXPECT_EQ(WriteBearingArchive(Current()), calculated) << test.menu << " " << test.text;
    EXPECT_TRUE(driver.IsMenuEnabled("Результаты")) << test.menu;

    // The archive shows only the document. Opening the dialog again shows whether it or its small
    // dialog still holds the cancelled texts.
    driver.Menu(test.menu);
    for (int position = 0; position < test.edits; ++position) {
      EXPECT_EQ(driver.Text(kFirstEdit + position), shown[position]) << test.menu << " " << position;
    }
    driver.Press(test.button);
    if (test.text) {
      EXPECT_NE(driver.Text(kFirstEdit), test.text);
      driver.Press(kCancel);
    }
    driver.Press(kCancel);
  }
  // The last case pressed the working-zone radio twice and cancelled both times, so the zone must
  // be the one FluidCase() came with.
  EXPECT_EQ(Current().fluid.conditions.supply_zone, SupplyZone::kNonWorking);
}

// Each test starts with two dialogs open, the graph above the oil dialog. Accepting the graph only
// returns to the oil dialog, whose own Ok or Отмена then decides what reaches the document.
class LisbrokGraph : public Lisbrok {
 protected:
  LisbrokGraph() {
    Load(FluidCase());
    driver.Menu(kOilMenu);
    driver.Press(kTwoPointsRadio);
    driver.Press(kGraphButton);
  }

  Window& Plane() { return driver.FindWindow(kOilPlaneTitle); }

  // At shares of the plane's width and height, from its lower left corner.
  void ClickAt(double x, double y) {
    // Client rows count downwards, so the height share is subtracted from the bottom row, height -
    // 1.
    const Size size = Plane().ClientSize();
    driver.Click(Plane(),
                 {ToCoordinate(x * size.width + 0.5), size.height - 1 - ToCoordinate(y * size.height + 0.5)});
  }
};

TEST_F(LisbrokGraph, TwoPointsBecomeTheOilInOrderOfTemperature) {
  // The plane spans 100 degrees and 0.2 Pa s here: (0.8, 0.05) is 80 degrees and 0.01. The click
  // at (0.4, 0.02) means 0.004 at 40 degrees, thinner than at 80, and is refused without using up
  // the second point. (0.4, 0.25) then gives 0.05 and, though clicked last, becomes point 1.
  ClickAt(0.8, 0.05);
  ClickAt(0.4, 0.02);
  EXPECT_THAT(driver.Texts(), HasSubstr("Вязкость должна убывать с температурой."));
  ClickAt(0.4, 0.25);
  driver.Screenshot("lisbrok-graph");
  driver.PressKey(Key::kEnter);
  driver.Press(kOk);
  const OilData& oil = Current().oil;
  EXPECT_EQ(oil.mode, OilMode::kTwoPoints);
  EXPECT_EQ(oil.temperature_1, 40);
  EXPECT_DOUBLE_EQ(oil.viscosity_1, 0.05);
  EXPECT_EQ(oil.temperature_2, 80);
  EXPECT_DOUBLE_EQ(oil.viscosity_2, 0.01);
}

TEST_F(LisbrokGraph, CancelKeepsTheModeAndThePointsOfTheOil) {
  ClickAt(0.4, 0.25);
  ClickAt(0.8, 0.05);
  driver.Press(kAcceptGraph);
  // Accepting the graph has already filled the oil dialog's fields, so the Отмена below has both
  // new points and a new mode to discard.
  EXPECT_EQ(driver.Number(kFirstEdit + 2), 0.05);
  driver.Press(kCancel);
  EXPECT_EQ(Current().oil, FluidCase().oil);
}

TEST_F(LisbrokGraph, DrawsASteepCurveInTheScrolledAndScaledRange) {
  driver.Scroll(Plane().GetScrollBar(Axis::kHorizontal), ScrollAction::kDrag, 100);
  driver.Press(kScaleGraph);
  driver.Screenshot("lisbrok-scale");
  driver.Press(kScaleChoices[3].x_button);
  // In the range the graph opens with, a fifth of the width would be 20 degrees. Reading 302 takes
  // both the scroll position and the chosen scale.
  ClickAt(0.2, 0.9);
  EXPECT_THAT(driver.Texts(), HasSubstr("Температура = 302"));
  // The viscosity falls to 1/180 of the first point's within a tenth of the width.
  ClickAt(0.3, 0.005);
  driver.Screenshot("lisbrok-graph-scrolled");
  EXPECT_GT(driver.Capture(Plane()).Count(kRed), 50);
}

TEST_F(LisbrokGraph, RefusesAGridStepOfZeroAndSurvivesATinyOne) {
  driver.Press(kGridGraph);
  driver.Screenshot("lisbrok-grid");
  Enter({"5", "0"});
  EXPECT_EQ(driver.TakeMessage(), "Шаг сетки должен быть больше нуля.");
  // The refusal left the grid dialog open, so this goes into the same fields. 1e-300 is above zero
  // and is accepted, but 100 degrees would need about 1e302 lines, so the plane must draw no grid
  // at all instead of stepping through them.
  Enter({"1e-300", "1e-300"});
  EXPECT_EQ(driver.Capture(Plane()).Count(kCyan), 0);
}

TEST_F(Lisbrok, OkStoresTheSupplyZoneThatIsShown) {
  // The document is fresh and no zone radio is pressed, so the stored zone can only come from what
  // the dialog shows by itself.
  ChooseKind(kFluidRadio);
  driver.Menu(kOilMenu);
  Enter({"1900", "880", "0.05", "0.01", "40", "80"});
  EXPECT_EQ(Current().fluid.conditions.supply_zone, SupplyZone::kWorking);
}

TEST_F(Lisbrok, EveryHelpButtonFindsItsTopic) {
  driver.Screenshot("lisbrok-empty");
  driver.Shortcut('H');
  EXPECT_EQ(driver.TakeHelpContext(), 256);
  // The fluid bearing has both small dialogs, and the calculation opens the way to the results
  // entries below.
  Load(FluidCase());
  driver.Menu("Расчет");
  const struct {
    const char* menu;
    std::vector<Driver::Control> buttons;
    int context;
  } cases[] = {{kKindMenu, {}, 4896},
               {kGeometryMenu, {}, 4897},
               {kGeometryMenu, {kMoreButton}, 4898},
               {kConditionsMenu, {}, 4899},
               {kConditionsMenu, {kMoreButton}, 4902},
               {kOilMenu, {}, 4900},
               {kOilMenu, {kTwoPointsRadio, kGraphButton, kScaleGraph}, 4903},
               {kOilMenu, {kTwoPointsRadio, kGraphButton, kGridGraph}, 4904},
               {"Результаты", {}, 4912},
               {"Результаты", {"Массив"}, 4928},
               {"Результаты", {"Гисто"}, 4944},
               {"Помощь/О программе", {}, 5136}};
  for (const auto& c : cases) {
    driver.Menu(c.menu);
    // Each press leads one dialog deeper, so Help is asked of the topmost one, and CloseModals
    // clears the whole stack for the next case.
    for (const Driver::Control& button : c.buttons) driver.Press(button);
    driver.Press(kHelp);
    EXPECT_EQ(driver.TakeHelpContext(), c.context);
    driver.CloseModals();
  }
}

TEST_F(Lisbrok, TheShaftOfTheAboutBoxTurnsInSplashingOil) {
  driver.Shortcut('U');
  const Image first = driver.Capture(driver.FindWindow(kDrawingArea));
  // Makes sure the first frame has a picture, so that the difference below is not one from an
  // empty drawing.
  EXPECT_GT(first.Count(Color::Rgb(0xd99a2b)), 100);  // the ground of the splashes
  driver.Advance(50);
  driver.Screenshot("lisbrok-about");
  EXPECT_FALSE(driver.Capture(driver.FindWindow(kDrawingArea)) == first);
}

}  // namespace
}  // namespace kalvo::bearing
