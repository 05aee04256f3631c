// The rod table and the colour legend.
#include <algorithm>

#include "truss/ui/results/result_popups.h"
#include "truss/view/numbers.h"
#include "truss/view/symbols.h"

namespace kalvo::truss {
namespace {

// Lists the stress and force of each rod and paints the legend of the stress colours. The table
// holds text made at Reset, so it stays as it was until the next call. The legend instead reads
// the bounds through a reference at every paint, so they must outlive the window.
constexpr int kSideStep = 10;
constexpr int kTableSideSteps = 12;
constexpr int kTableHeaderHeight = 30;
constexpr int kLegendHeaderHeight = 20;
constexpr Size kColourBox{30, 20};
constexpr int kLabelsLeft = kColourBox.width + 5;

}  // namespace

StressWindow::StressWindow(Owner owner)
    : Frame(owner, "Напряжения в стержнях "), table_(*this, kSideStep, kTableSideSteps, LastRow::kAtTop) {
  on_resize = [this] { table_.Move(ClientRect(), kTableHeaderHeight); };
}

void StressWindow::Reset(const TrussModel& model) {
  NumberColumn stresses{"Напряжение", "N / sq.mm"};
  NumberColumn forces{"Нагрузка", "N"};
  for (const TrussRod& rod : model.rods) {
    // A rod without a result still gets a row, which keeps row numbers equal to rod numbers.
    const RodResult result = rod.result.value_or(RodResult{});
    stresses.values.push_back(FixedText(result.stress, 2));
    forces.values.push_back(FixedText(result.axial_force, 1));
  }
  table_.SetColumns({stresses, forces});
}

ColorRangeWindow::ColorRangeWindow(Owner owner, const StressColourBounds& bounds)
    : Frame(owner, kTitle), header_(*this), legend_(*this, {kSideStep, kColourBox.height}, &header_) {
  legend_.SetBackground(kFaceColor);
  // One step is one box high. The boxes start half a box down, so at the last position all of them
  // have scrolled out at the top.
  legend_.SetRanges({0, 0, 5, kStressClassCount + 1});
  legend_.on_paint = [this, &bounds](Canvas& canvas) { PaintLegend(canvas, bounds); };
  header_.on_paint = [this](Canvas& canvas) {
    canvas.SetMapping(legend_.HeaderMapping());
    canvas.SetFont(kResultFont);
    canvas.SetTextAlign(AlignX::kLeft, AlignY::kBottom);
    canvas.Text({kLabelsLeft, kLegendHeaderHeight - 2}, "[N/sq.mm]");
  };
  on_resize = [this] {
    const Size size = ClientSize();
    header_.Move({0, 0, size.width, kLegendHeaderHeight});
    // The bottom never rises above the top, even in a window lower than the header.
    legend_.Move({0, kLegendHeaderHeight, size.width, std::max(size.height, kLegendHeaderHeight)});
  };
}

void ColorRangeWindow::PaintLegend(Canvas& canvas, const StressColourBounds& bounds) {
  canvas.SetMapping(legend_.BodyMapping());
  canvas.SetFont(kResultFont);
  canvas.SetTextAlign(AlignX::kRight, AlignY::kBaseline);
  const auto label = [](double bound) { return FixedText(bound, DecimalsOf(bound)); };
  // The widest label is found first, so that right-aligned labels can end on a common line while
  // the longest starts at kLabelsLeft.
  int widest = 0;
  for (double bound : bounds) widest = std::max(widest, canvas.TextExtent(label(bound)).width);
  for (int i = 0; i < kStressClassCount; ++i) {
    // Box 2 spans 50 to 70, and its bound is written with the baseline at 50, its upper edge. The
    // half box left free above box 0 gives the first label room.
    const Rect box = Rect::At({0, kColourBox.height / 2 + i * kColourBox.height}, kColourBox);
    canvas.SetBrush(StressClassColour(i));
    canvas.Rectangle(box);
    canvas.Text({kLabelsLeft + widest, box.top}, label(bounds[i]));
  }
}

}  // namespace kalvo::truss
