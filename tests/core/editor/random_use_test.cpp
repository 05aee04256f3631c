// Random commands, clicks, drags and cancels must never leave a broken drawing behind.
#include <random>

#include "resources/common/editor_commands.h"
#include "tests/core/editor/editor_test.h"
#include "tests/core/geometry/drawing_checks.h"

namespace kalvo {
namespace {

// Feeds the editor a seeded stream of commands and mouse actions and checks the links of the
// drawing after each one. The generator is the only source of chance, so a failing seed can be
// replayed.
class RandomUse : public EditorTest, public testing::WithParamInterface<unsigned> {
 protected:
  RandomUse() {
    for (int command = 0; command < 300; ++command) {
      if (FirstStateOf(command)) tool_commands.push_back(command);
    }
    std::erase(tool_commands, cmd::kZoom);
    // Whatever changes existing entities is the likeliest to break a link.
    for (int i = 0; i < 3; ++i) {
      // Over three rounds this adds six entries for kEdit and three for each of the others.
      tool_commands.insert(tool_commands.end(), {cmd::kEdit, cmd::kEdit, cmd::kSelect, cmd::kMove,
                                                 cmd::kFillet, cmd::kOuterContour});
    }
  }

  // Half of the points lie on a coarse grid, so that coincident and collinear picks are common.
  Point2D AnyPoint() {
    // With a step of 20, x is one of 20, 40 to 160 and y one of 10, 30 to 90; with a step of 1,
    // whole millimetres up to 179 and 109.
    const unsigned step = random() % 2 ? 20 : 1;
    return {20.0 + step * (random() % (160 / step)), 10.0 + step * (random() % (100 / step))};
  }

  template <class Range>
  int AnyOf(const Range& commands) {
    return commands[random() % std::size(commands)];
  }

  void Command(int command) {
    driver.Do([=, this] { host.windows.Execute(command); });
  }

  void Act() {
    static constexpr int kOthers[] = {
        cmd::kDelete,      cmd::kDelete,       cmd::kShowSurface, cmd::kArcNodeSnap, cmd::kRectangleNodeSnap,
        cmd::kPointOnLine, cmd::kPointOnCircle};
    // Out of 100: 58 clicks, 10 drags, 4 right clicks, 16 tool choices, 6 repeats of the current
    // tool's command and 6 others.
    const unsigned dice = random() % 100;
    const Point2D point = AnyPoint();
    if (dice < 58) return user.Click(point);
    if (dice < 68) return user.Drag(point, AnyPoint());
    if (dice < 72) return user.RightClick(point);
    if (dice < 88) return Command(AnyOf(tool_commands));
    if (dice < 94) return Command(ToolStateCommand(editor.state));
    // Clearing a crowded drawing keeps it from growing without limit.
    if (drawing.MainEntityList().size() > 60) return Command(cmd::kDeleteAllMain);
    Command(drawing.AuxEntityList().size() > 30 ? cmd::kDeleteAllAux : AnyOf(kOthers));
  }

  std::mt19937 random{GetParam()};
  std::vector<int> tool_commands;
};

TEST_P(RandomUse, LeavesEveryLinkValid) {
  for (int act = 0; act < 700; ++act) {
    Act();
    driver.CloseModals();
    ASSERT_TRUE(LinksAreValid(drawing))
        << "after act " << act << " in state " << static_cast<int>(editor.state);
  }
  EXPECT_TRUE(LeavesNoTrail());
}

// The upper bound is excluded, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, testing::Range(1u, 7u));

}  // namespace
}  // namespace kalvo
