// The guided demonstration, turned by hand, on Auto, and cancelled.
#include "platform/system/files.h"
#include "tests/truss/dolgar_fixture.h"
#include "tests/truss/sample_trusses.h"

namespace kalvo::truss {
namespace {

using testing::HasSubstr;

// Plays the demonstration dialog against the running program on a clock that the tests advance,
// then checks the truss, the windows and the display mode left behind. Start() opens the dialog,
// and TurnTo() presses through the pages, waiting after each for the help button, which is
// disabled while a page's script plays. page_ is the tests' own count of the page, so a test that
// presses kNextButton itself must set page_ before it calls TurnTo() again.
class DolgarDemo : public Dolgar {
 protected:
  // Sets the count back to 1, so that a test can run the demonstration several times.
  void Start() {
    driver_.Menu("Подсказка/Демо");
    page_ = 1;
  }

  // Lets the clock run until the condition holds; false if it does not within five minutes.
  bool WaitUntil(const std::function<bool()>& condition) {
    // At most 300 steps of one second. The steps are too coarse for a state that lasts a moment;
    // tests that need one step by 25 ms themselves.
    for (int seconds = 0; seconds < 300 && !condition(); ++seconds) driver_.Advance(1000);
    return condition();
  }

  // A failed assertion returns from this function only, and the test goes on with page_ already
  // moved. A page equal to page_ presses nothing.
  void TurnTo(int page) {
    while (page_ != page) {
      driver_.Press(page > page_ ? kNextButton : kPreviousButton);
      // Must follow the press, because both lines take their direction from the old page_.
      page_ += page > page_ ? 1 : -1;
      ASSERT_TRUE(WaitUntil([&] { return driver_.IsEnabled(kDemoHelpButton); }));
    }
  }

  // One press has to close whatever is open, including a dialog that the script has opened over
  // the demonstration.
  void Close() {
    driver_.Press("Отмена");
    ASSERT_EQ(driver_.ModalCount(), 0);
  }

  // The counts are asserted first, since the lines below index rods up to 16 and node 2. 17 rods
  // are 2 * 10 - 3, the fewest that can hold 10 nodes rigid in a plane.
  void ExpectCalculatedTruss() {
    ASSERT_EQ(model_.NodeCount(), 10);
    ASSERT_EQ(model_.RodCount(), 17);
    // 63639.6 is 45000 times the square root of 2. value() throws if the truss has not been
    // calculated, which fails the test as well.
    for (int diagonal : {10, 16})
      EXPECT_NEAR(model_.rods[diagonal].result.value().axial_force, 63639.6, 0.05);
    EXPECT_NEAR(model_.nodes[2].displacement.v, -98.676, 0.0005);
  }

  int page_ = 1;
};

TEST_F(DolgarDemo, BuildsATrussThatSavesAndPrints) {
  Start();
  EXPECT_FALSE(driver_.IsEnabled(kPreviousButton));
  TurnTo(23);
  EXPECT_FALSE(driver_.IsEnabled(kNextButton)) << "there is no further page";
  Close();
  ExpectCalculatedTruss();
  EXPECT_EQ(program_.workspace.display_mode, ResultsDisplayMode{});

  driver_.Menu("Файл/Сохранить");
  driver_.ChooseFile(driver_.Path("demo.dgx"));
  const Bytes saved = ReadFile(driver_.Path("demo.dgx")).value();
  // 10 nodes and 17 rods account for 295 bytes: 3 of magic, four counts of 2, 10 * 8 for
  // coordinates and 17 * 12 for rod ends and parameters. The other 44 are supports at 4 bytes and
  // forces at 12.
  EXPECT_EQ(saved.size(), 339u);
  EXPECT_EQ(saved, ReadFile(KALVO_SOURCE_DIR "/examples/truss.dgx"));

  // Empties the program first, so that the truss checked below can only come from the file. The
  // archive holds no results, hence the second calculation.
  driver_.Menu("Файл/Новый");
  Load(driver_.Path("demo.dgx"));
  Calculate();
  ExpectCalculatedTruss();
  std::string printed;
  for (const std::string& page : Print("dolgar-demo", {kSelectAllButton})) printed += page;
  // The values checked above, as printed: 63639.6 becomes 63640 and -98.676 becomes -98.68. The
  // pages were joined because a text may stand on any of them.
  for (const char* text : {"Таблица: Параметры стержней", "7.071", "636.40", "63640",
                           "Таблица: Параметры узлов и узловые перемещения", "-30.000", "-98.68"}) {
    EXPECT_THAT(printed, HasSubstr(text));
  }
}

TEST_F(DolgarDemo, AutoStartsAtNextAndGoesRoundUntilCancel) {
  Start();
  driver_.ContextMenu(nullptr, "Auto");
  driver_.Advance(60000);
  // A page further on enters a scale, so an unchanged 1 after a minute shows that choosing Auto
  // turns no page by itself.
  EXPECT_EQ(view_.scale, 1);

  driver_.Press(kNextButton);
  ASSERT_TRUE(WaitUntil([&] { return driver_.HasWindow("Перемещения"); }));
  ExpectCalculatedTruss();
  // The round has begun again and removed the truss. Cancelling at this moment lets the last check
  // work: a script still running would put nodes back within the minute.
  ASSERT_TRUE(WaitUntil([&] { return model_.nodes.empty(); }));

  driver_.Press("Отмена");
  EXPECT_EQ(driver_.ModalCount(), 0);
  driver_.Advance(60000);
  EXPECT_TRUE(model_.nodes.empty());
}

TEST_F(DolgarDemo, StartsInFrontOfNoResultsAndEndsOnOneCancel) {
  Open(Triangle());
  Calculate();
  ASSERT_EQ(OpenResultWindows(), 3);
  Start();
  EXPECT_EQ(OpenResultWindows(), 0);
  TurnTo(4);
  Close();
  // Cancelling does not bring back the windows that Start() closed, as their truss is being given
  // up.
  EXPECT_EQ(OpenResultWindows(), 0);

  Start();
  TurnTo(23);
  EXPECT_EQ(OpenResultWindows(), 0);
  EXPECT_FALSE(driver_.IsEnabled(kNextButton));
  driver_.Screenshot("dolgar-demo-last-page");
  Close();
  ExpectCalculatedTruss();
  EXPECT_EQ(OpenResultWindows(), 0);
  // The windows are closed but the results are kept, so they can still be shown and printed.
  EXPECT_TRUE(driver_.IsMenuEnabled("Результаты/Показать перемещения"));
  EXPECT_TRUE(driver_.IsMenuEnabled("Файл/Печать"));
}

// While a page plays, Enter does not stand for Cancel: it was meant for the next page, and only a click
// on Cancel or Escape ends the demonstration there.
TEST_F(DolgarDemo, EnterWhileAPagePlaysKeepsTheDemonstration) {
  Start();
  TurnTo(10);
  driver_.Press(kNextButton);  // the nodes are drawn
  // Counted by hand, because TurnTo() would wait until the page had finished and the key has to
  // arrive while it plays.
  page_ = 11;
  ASSERT_FALSE(driver_.IsEnabled(kDemoHelpButton));
  driver_.PressKey(Key::kEnter);
  ASSERT_EQ(driver_.ModalCount(), 1);
  ASSERT_TRUE(WaitUntil([&] { return driver_.IsEnabled(kDemoHelpButton); }));
  EXPECT_EQ(model_.NodeCount(), 10);

  driver_.Press(kNextButton);
  page_ = 12;
  // Pressed without a wait: page 12 plays no script, so its buttons are usable at once.
  driver_.Press(kNextButton);  // the rods are drawn
  page_ = 13;
  ASSERT_FALSE(driver_.IsEnabled(kDemoHelpButton));
  driver_.PressKey(Key::kEscape);
  EXPECT_EQ(driver_.ModalCount(), 0);
}

TEST_F(DolgarDemo, TheUsersTrussGoesWhollyAndGoingBackUndoesPages) {
  Open(Triangle());
  Calculate();
  Start();
  TurnTo(10);
  EXPECT_TRUE(model_.nodes.empty() && model_.rods.empty() && model_.supports.empty() &&
              model_.forces.empty());
  EXPECT_EQ(OpenResultWindows(), 0);

  TurnTo(13);
  TurnTo(12);
  // Page 13 draws the rods, so stepping back to 12 must take them away; the nodes belong to page
  // 11 and are there at its end.
  EXPECT_EQ(model_.RodCount(), 0);
  TurnTo(11);
  EXPECT_EQ(model_.NodeCount(), 10);
}

TEST_F(DolgarDemo, CancelDuringAWaitEndsTheScriptAndGivesTheProgramBack) {
  Start();
  TurnTo(16);
  driver_.Press(kNextButton);
  ASSERT_TRUE(WaitUntil([&] { return driver_.HasWindow("Сила"); }));
  // Node 0 has existed since page 11, so what throws is the click on the blocked editor and not
  // the lookup of the node.
  EXPECT_ANY_THROW(ClickNode(0));
  driver_.Press("Отмена");
  driver_.Advance(60000);
  EXPECT_EQ(driver_.ModalCount(), 0);
  EXPECT_FALSE(driver_.HasWindow("Сила"));
  EXPECT_TRUE(model_.forces.empty());

  // The force tool is still chosen after the Cancel, so a click opens the force dialog for the
  // user. The single force at the end is the user's own.
  ClickNode(3);
  Confirm({{kForceYEdit, "-1"}});
  EXPECT_EQ(model_.forces.size(), 1u);
}

// The rods are entered end by end; a Cancel between the two ends must not leave the first one for the
// user's next click to finish.
TEST_F(DolgarDemo, CancelBetweenTheEndsOfARodLeavesNoEndPicked) {
  Start();
  TurnTo(12);
  driver_.Press(kNextButton);
  const InputState& input = program_.workspace.input;
  // Looks every 25 ms, as the state between the two clicks on a rod is short. Three finished rods
  // make sure that the script is well under way.
  for (int ms = 0; ms < 60000 && !(input.PendingRodEnd() && model_.RodCount() >= 3); ms += 25)
    driver_.Advance(25);
  ASSERT_TRUE(input.PendingRodEnd());
  // Copied now, since input refers to the live state and the Cancel clears it.
  const int picked = *input.PendingRodEnd();
  const int rods = model_.RodCount();

  driver_.Press("Отмена");
  ASSERT_EQ(driver_.ModalCount(), 0);
  EXPECT_EQ(input.mode, InputMode::kRods);
  EXPECT_FALSE(input.picked_node);
  driver_.Screenshot("dolgar-demo-cancelled");
  // Looks twice, a second apart, because a blinking mark may be dark at one of the moments.
  for (int blink = 0; blink < 2; ++blink, driver_.Advance(1000)) EXPECT_EQ(Pixels(kPickedNodeColour), 0);

  // Two nodes not joined to the script's end nor to each other: the first click only starts a rod.
  const auto free_of = [&](int node, int other) { return node != other && !FindRod(model_, node, other); };
  // Both nodes must be free of the script's end: if that end were still pending, a click on either
  // would add a rod and show in the count. The searches have no bound and end because few of the
  // 17 rods exist yet.
  int first = 0;
  while (!free_of(first, picked)) ++first;
  int second = 0;
  while (!free_of(second, first) || !free_of(second, picked)) ++second;
  ClickNode(first);
  EXPECT_EQ(model_.RodCount(), rods) << "a rod from node " << picked << ", which the user never picked";
  EXPECT_EQ(input.PendingRodEnd(), first);
  ClickNode(second);
  ASSERT_EQ(model_.RodCount(), rods + 1);
  EXPECT_TRUE(FindRod(model_, first, second));
}

// Every page that plays a script, cancelled while it plays: the dialog that the script fills closes unused,
// no node stays picked and the display of results is the user's again.
TEST_F(DolgarDemo, CancelWhileAPagePlaysLeavesNothingHalfDone) {
  const InputState& input = program_.workspace.input;
  const auto window = [this](const char* title) {
    return [this, title] { return driver_.HasWindow(title); };
  };
  // Each condition holds only part of the way through its page's script, such as 3 of the 10 nodes
  // drawn.
  const std::pair<int, std::function<bool()>> pages[] = {
      {7, window("Единицы")},
      {8, window("Масштаб")},
      {9, window("Сетка")},
      {11, [&] { return model_.NodeCount() == 3; }},
      {13, [&] { return input.PendingRodEnd().has_value(); }},
      {15, [&] { return model_.supports.size() == 1; }},
      {17, window("Сила")},
      {18, window("Поперечное сечение")},
      {19, window("Модуль упругости")},
      {23, window("Напряжения в стержнях")},
  };
  for (const auto& [page, playing] : pages) {
    Start();
    // Plays all earlier pages again, so every case starts from a complete state and not from what
    // the last Cancel left.
    TurnTo(page - 1);
    driver_.Press(kNextButton);
    for (int ms = 0; ms < 60000 && !playing(); ms += 25) driver_.Advance(25);
    ASSERT_TRUE(playing()) << page;
    ASSERT_FALSE(driver_.IsEnabled(kDemoHelpButton)) << page;
    // Taken before the Cancel, because view_ is a reference to the live view. On page 8 a new
    // scale may stand in the dialog at this point without being applied.
    const double scale = view_.scale;
    driver_.Press("Отмена");
    driver_.Advance(10000);
    EXPECT_EQ(driver_.ModalCount(), 0) << page;
    for (const char* dialog :
         {"Единицы", "Масштаб", "Сетка", "Сила", "Поперечное сечение", "Модуль упругости"})
      EXPECT_FALSE(driver_.HasWindow(dialog)) << page << ": " << dialog;
    EXPECT_FALSE(input.picked_node) << page;
    EXPECT_EQ(program_.workspace.display_mode, ResultsDisplayMode{}) << page;
    EXPECT_EQ(view_.scale, scale) << page << ": the scale typed in was not confirmed";
  }
}

}  // namespace
}  // namespace kalvo::truss
