// Fixings and loads placed, changed and deleted with the mouse, and the symbols that they get.
#include "core/analysis/ui/load_tools.h"

#include <gtest/gtest.h>

#include "core/editor/windows/editor_windows.h"
#include "platform/ui/boxes.h"
#include "resources/common/analysis_windows.h"
#include "tests/core/analysis/samples.h"
#include "tests/core/editor/editor_user.h"

namespace kalvo {
namespace {

// An edit window on a plate from (40, 30) to (220, 110) with a hole of radius 25 at (130, 70). The
// tools and the painter get the same analysis, so a test can read or set its loading directly.
struct PlateHost : EditorHost {
  PlateHost() {
    frame.Show();
    windows.ApplyEditorLayout();
  }

  Frame& EditorFrame() override { return frame; }
  void ShowHelp(const Widget&, int context) override { help_context = context; }
  void ShowError(std::string_view text) override { ShowMessage(frame, text, "Ошибка"); }
  std::vector<Tool> LoadTools() override { return FixingAndLoadTools(analysis, "Внимание"); }
  void PaintLoads(Canvas& canvas, const Editor& shown) override { PaintLoading(canvas, shown, analysis); }

  int help_context = 0;
  Frame frame{"Пластина"};
  Drawing drawing =
      samples::WithHole(samples::Polygon({{40, 30}, {220, 30}, {220, 110}, {40, 110}}), {{130, 70}, 25});
  Analysis analysis{.task = TaskType::kPlaneStress};
  // The editor takes this host and the drawing, and the windows take the editor, so each is
  // declared after what it refers to.
  Editor editor{*this, drawing};
  EditorWindows windows{editor, {{"host.ini", true}}};
};

class LoadTools : public testing::Test {
 protected:
  // Closes a dialog that a failed assertion left open while the windows and the driver still
  // exist, since members are destroyed after this body.
  ~LoadTools() override { driver.CloseModals(); }

  // Places a run along the boundary: its start, a move that settles which way round it goes, and
  // its end.
  void Pick(Point2D from, Point2D towards, Point2D to) {
    user.Click(from);
    user.MoveTo(towards);
    user.Click(to);
  }
  void Enter(const char* value) {
    driver.Fill(load_dialog::kValue, value);
    driver.Press(kOk);
  }

  Driver driver;
  PlateHost host;
  Loading& loading = host.analysis.loading;
  EditorUser user{driver, host.windows.area()};
};

TEST_F(LoadTools, PointFixingsComeAndGoWithoutAQuestion) {
  host.editor.state = ToolState::kPointFixing;
  user.Click({40, 30});
  user.Click({220, 30});
  // The nearer fixing goes, however far the click: (40, 30) is about 85 mm away, (220, 30) about
  // 134.
  user.RightClick({100, 90});
  EXPECT_EQ(loading.point_fixings, (PointFixingList{{FixingKind::kBoth, {220, 30}}}));
}

TEST_F(LoadTools, AFixingRunsTheWayTheCursorFirstMoved) {
  host.editor.state = ToolState::kBoundaryFixing;
  // The start is caught on the lower side and the cursor goes left, so the run passes the corner
  // (40, 30) and the left side on its way to the top.
  Pick({60, 25}, {55, 25}, {100, 112});
  ASSERT_EQ(loading.boundary_fixings.size(), 1u);
  EXPECT_EQ(loading.boundary_fixings[0].size(), 3u);
  // The way round by the right side would have three pieces too, so the end of the first piece is
  // what tells the two apart.
  EXPECT_EQ(loading.boundary_fixings[0][0].second, (Point2D{40, 30}));

  user.Click({200, 30});
  // The first right click gives up the run just started; with none pending, the next one asks
  // about the existing fixing.
  user.RightClick({210, 30});
  EXPECT_EQ(host.editor.context.step, 0);
  user.RightClick({210, 30});
  EXPECT_EQ(driver.TakeMessage(false), "Удалить закрепление?");
  EXPECT_EQ(loading.boundary_fixings.size(), 1u);
  user.RightClick({210, 30});
  driver.TakeMessage();
  EXPECT_TRUE(loading.boundary_fixings.empty());

  ClearSurface(host.drawing.surface);
  user.Click({60, 30});
  EXPECT_EQ(driver.TakeMessage(), "Не определена поверхность");
}

TEST_F(LoadTools, APressureIsEnteredChangedAndDeleted) {
  host.editor.state = ToolState::kDistributedLoad;
  Pick({220, 40}, {220, 45}, {220, 100});
  EXPECT_EQ(driver.Title(), "Давление");
  EXPECT_FALSE(driver.IsEnabled(load_dialog::kDelete));
  driver.Screenshot("pressure_dialog");
  driver.Press(kCancel);
  // Cancelling the dialog keeps the start of the run, so a single click at a new end opens it
  // again.
  user.Click({220, 90});
  Enter("0");
  EXPECT_EQ(driver.TakeMessage(), "Давление на участке должно быть отлично от нуля");
  // The refused zero leaves the load dialog open, and the next value goes into that same dialog.
  EXPECT_EQ(driver.ModalCount(), 1);
  Enter("5");
  ASSERT_EQ(loading.boundary_loads.size(), 1u);
  EXPECT_EQ(GetBoundaryLoadRunEnds(loading.boundary_loads[0]), (Line2D{{220, 40}, {220, 90}}));

  const Image pulling = user.Capture();
  user.RightClick({200, 60});
  EXPECT_EQ(driver.Number(load_dialog::kValue), 5);
  Enter("-7");
  EXPECT_EQ(GetBoundaryLoadRunValue(loading.boundary_loads[0]), -7);
  EXPECT_FALSE(user.Capture() == pulling);
  user.RightClick({200, 60});
  driver.Press(load_dialog::kDelete);
  EXPECT_TRUE(loading.boundary_loads.empty());
}

TEST_F(LoadTools, TheHeatTaskAsksForATemperature) {
  host.analysis.task = TaskType::kHeat;
  host.editor.state = ToolState::kBoundaryTemperature;
  Pick({155, 70}, {155, 66}, {130, 95});
  EXPECT_EQ(driver.Title(), "Температура");
  driver.Press(kHelp);
  EXPECT_EQ(host.help_context, 1103);
  Enter("80");
  // From (155, 70) downwards and round to (130, 95) is three quarters of the circle; the short way
  // would give 0.5 pi.
  EXPECT_NEAR(PieceArc(host.drawing, loading.boundary_loads.at(0).at(0))->Sweep(), 1.5 * kPi, 1e-9);
}

TEST_F(LoadTools, SymbolsStandOnTheSideAwayFromTheMaterial) {
  const Image bare = user.Capture();
  loading.boundary_loads = {samples::AllAround(host.drawing, host.drawing.surface.inner[0], -5),
                            {{samples::Side(host.drawing, samples::kRightSide), 5}}};
  loading.boundary_fixings = {{{samples::Side(host.drawing, samples::kLeftSide)}}};
  loading.point_fixings = {{FixingKind::kBoth, {130, 30}}};
  loading.normal_forces = {{.point = {70, 50}, .max_value = -1, .designation = "N", .index = "1"}};
  loading.tangential_forces = {samples::TangentialForce({180, 110}, {1, 1})};
  loading.tangential_forces[0].designation = "F";
  loading.tangential_forces[0].index = "2";
  // The loading was set directly, not by a tool, so the area must be redrawn before it is
  // captured.
  driver.Do([&] { host.windows.area().Refresh(); });
  driver.Screenshot("load_symbols");

  const Image loaded = user.Capture();
  // Compares a column of 20 pixels, so that a probe need not hit a symbol exactly.
  const auto changed_from = [&](Point2D start) {
    const Point pixel = host.windows.area().ToPixel(start);
    for (int down = 0; down < 20; ++down) {
      if (loaded.At(pixel + Point{0, down}) != bare.At(pixel + Point{0, down})) return true;
    }
    return false;
  };
  // 38 and 225 lie just outside the plate and 150 inside the hole, which spans 105 to 155; the
  // next line probes the material by the same edges.
  for (double x : {38, 150, 225}) EXPECT_TRUE(changed_from({x, 72})) << x;
  for (double x : {42, 160, 215}) EXPECT_FALSE(changed_from({x, 72})) << x;
}

}  // namespace
}  // namespace kalvo
