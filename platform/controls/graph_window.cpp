// Painting a function graph, and the frame that shows it.
#include "platform/controls/graph_window.h"

#include <cmath>

#include "platform/system/axis_ticks.h"
#include "platform/ui/frame.h"

namespace kalvo {
namespace {

constexpr Color kGridColor = Color::Rgb(0xDDE1E6);
constexpr Color kAreaColor = Color::Rgb(0xDBE7F6);
constexpr int kCloseCommand = 1;

// Ticks that enclose the values and zero.
AxisTicks TicksFor(const Graph& graph, double GraphPoint::*coordinate, int limit) {
  // Starting from 0 brings zero into the range: values from 3 to 7 give 0 to 7.
  double low = 0;
  double high = 0;
  for (const GraphPoint& point : graph.points) {
    low = std::min(low, point.*coordinate);
    high = std::max(high, point.*coordinate);
  }
  const AxisTicks ticks = ComputeAxisTicks(low, high, limit);
  // Fewer than two ticks span no range for Plot::At to divide by, so the axis falls back to -1 to
  // 1 with a tick every 0.5.
  return ticks.count > 1 ? ticks : AxisTicks{.first = -1, .last = 1, .step = 0.5, .count = 5};
}

struct Plot {
  // Maps first to last of each axis onto the box, with y counted up from the bottom. In a box from
  // 116 to 436, x = 2 on an axis from 0 to 8 lands at 116 + 320 * 2 / 8 = 196.
  Point At(double x, double y) const {
    return {
        box.left + ToCoordinate(std::round(box.Width() * (x - across.first) / (across.last - across.first))),
        box.bottom - ToCoordinate(std::round(box.Height() * (y - up.first) / (up.last - up.first)))};
  }

  Rect box;
  AxisTicks across;
  AxisTicks up;
};

void DrawAxes(Canvas& canvas, const Plot& plot) {
  canvas.SetPen({kGridColor});
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kTop);
  const std::vector<std::string> across = AxisTickLabels(plot.across);
  for (int i = 0; i < plot.across.count; ++i) {
    const int x = plot.At(plot.across.At(i), 0).x;
    canvas.Line({x, plot.box.top}, {x, plot.box.bottom});
    canvas.Text({x, plot.box.bottom + 8}, across[i]);
  }
  canvas.SetTextAlign(AlignX::kRight, AlignY::kMiddle);
  const std::vector<std::string> up = AxisTickLabels(plot.up);
  for (int i = 0; i < plot.up.count; ++i) {
    const int y = plot.At(0, plot.up.At(i)).y;
    canvas.Line({plot.box.left, y}, {plot.box.right, y});
    canvas.Text({plot.box.left - 8, y}, up[i]);
  }
  // The frame and the zero line come after the grid so that they cover its lines; TicksFor has put
  // zero within the box.
  canvas.SetPen({kInkColor});
  canvas.Rectangle(plot.box);
  canvas.Line(plot.At(plot.across.first, 0), plot.At(plot.across.last, 0));
}

void DrawTitles(Canvas& canvas, const Graph& graph, Rect box) {
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kMiddle);
  canvas.SetFont({.size = 18, .bold = true});
  canvas.Text({box.Center().x, box.top / 2}, graph.title);
  canvas.SetFont({.size = 14});
  canvas.Text({box.Center().x, box.bottom + 44}, graph.x_label);
  canvas.SetFont({.size = 14, .angle = 90});
  canvas.Text({24, box.Center().y}, graph.y_label);
}

void DrawGraph(Canvas& canvas, const Graph& graph) {
  const Size size = canvas.DeviceSize();
  // The fixed margins leave room for the tick labels and titles. The tick limit is one for each 90
  // pixels of width and 50 of height, held within 4 to 14: 900 by 600 gives 10 and 12.
  const Plot plot{.box = {116, 56, size.width - 44, size.height - 68},
                  .across = TicksFor(graph, &GraphPoint::x, std::clamp(size.width / 90, 4, 14)),
                  .up = TicksFor(graph, &GraphPoint::y, std::clamp(size.height / 50, 4, 14))};
  std::vector<Point> curve;
  for (const GraphPoint& point : graph.points) curve.push_back(plot.At(point.x, point.y));
  if (!curve.empty()) {
    // Closes the curve along the zero line, from its last x back to its first, so parts below zero
    // are filled up to that line.
    std::vector<Point> area = curve;
    area.push_back(plot.At(graph.points.back().x, 0));
    area.push_back(plot.At(graph.points.front().x, 0));
    canvas.Fill(Region::Polygon(area), kAreaColor);
  }
  canvas.SetTextColor(kInkColor);
  // The axes are drawn over the filled area and under the curve.
  DrawAxes(canvas, plot);
  canvas.SetPen({kAccentColor, 2});
  canvas.Polyline(curve);
  DrawTitles(canvas, graph, plot.box);
}

}  // namespace

void ShowGraph(Owner owner, const Graph& graph) {
  Frame frame(owner, graph.title);
  frame.SetMenu({{"&Закрыть", kCloseCommand}});
  frame.SetMinimumClientSize({480, 320});
  frame.SetBackground(kWhite);
  // The handlers may refer to the locals because RunModal returns only after the frame closes.
  frame.on_paint = [&](Canvas& canvas) { DrawGraph(canvas, graph); };
  frame.on_command = [&](int) { frame.Close(); };
  frame.on_key = [&](const KeyEvent& event) {
    if (event.key == Key::kEscape) frame.Close();
    return event.key == Key::kEscape;
  };
  frame.RunModal();
}

}  // namespace kalvo
