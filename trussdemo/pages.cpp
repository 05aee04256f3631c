// The text and the layout of every page.
#include "trussdemo/pages.h"

#include <initializer_list>

#include "platform/graphics/decoration.h"
#include "trussdemo/panel.h"

namespace kalvo::truss {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr int kTitleSize = 24;
constexpr int kBodySize = 16;
constexpr TextStyle kTitle{{kTitleSize, FontFace::kSerif, true, true}, kRed, Color{0, 0, 128}};
constexpr TextStyle kBody{{.size = kBodySize, .bold = true}};
constexpr Plate kUsualPlate{0.8, 0.6, 0.15, 0.35};

// Centred lines, evenly spread over a text rectangle of the given fractions of the panel.
void PaintLines(Canvas& canvas, Rect client, double width, double height,
                std::initializer_list<std::string_view> lines, const Plate& plate = kUsualPlate) {
  Panel panel(canvas, client);
  panel.DrawPlate(client, plate);
  panel.SetRows(CenteredRect(client, width, height), static_cast<int>(lines.size()) + 1);
  int row = 0;
  for (std::string_view line : lines) panel.CentredLine(++row, line, kBody);
}

}  // namespace

void WELCOME_WINDOW_PAINT1(Canvas& canvas, Rect client) {
  const Panel panel(canvas, client);
  canvas.Draw(Picture("dolgdemo/welcome"), CenteredRect(client, 0.8, 0.8));
}

void PRESENTS_WINDOW_PAINT(Canvas& canvas, Rect client) {
  Panel panel(canvas, client);
  panel.DrawPlate(client, {0.8, 0.8, 0.15, 0.15});
  panel.SetRows(CenteredRect(client, 0.8, 0.8), 7);
  panel.CentredLine(1, "Kalvo", kTitle);
  panel.CentredLine(2, "presents", kBody);
  panel.CentredLine(3, "new program", kBody);
  panel.CentredLine(4, "for truss parameters", kBody);
  panel.CentredLine(5, "calculation", kBody);
  panel.CentredLine(6, "Kalvo Dolgar", kTitle);
}

void CALC_PARAMS_PAINT(Canvas& canvas, Rect client) {
  constexpr TextStyle kCyanText{{kBodySize}, {0, 255, 255}, kBlack};
  constexpr TextStyle kWhiteText{{kBodySize}, kWhite, kBlack};
  Panel panel(canvas, client);
  panel.DrawPlate(client, {0.9, 0.9, 0.1, 0.1, kWhite, {0, 0, 255}});
  panel.SetRows(RelativeRect(client, 0, 0.9, 0.1, 0.6), 8, -kTitleSize / 2);
  panel.CentredLine(1, "Kalvo Dolgar", kTitle);
  panel.CentredLine(2, "allows you to calculate:", kCyanText);
  panel.CentredLine(4, "- stress in rods", kWhiteText);
  panel.CentredLine(5, "- displacement in nodes", kWhiteText);
  panel.CentredLine(7, "for any two-dimentional truss construction", kCyanText);
  panel.CentredLine(8, "with arbitrary loadings in nodes", kCyanText);
  panel.CentredLine(9, "and node fixations.", kCyanText);

  const Rect lower_band = RelativeRect(client, 0.1, 0.9, 0.7, 0.9);
  panel.DrawPlate(lower_band, {1, 1, 0.15, 0.6, kWhite, kRed});
  panel.SetRows(lower_band, 4, -kBodySize / 2);
  panel.CentredLine(2, "The finite element analysis (FEA)", kWhiteText);
  panel.CentredLine(3, "is used to calculate truss parameters.", kWhiteText);
}

void LETUSSEE_PAINT(Canvas& canvas, Rect client) {
  PaintLines(canvas, client, 0.6, 0.4, {"Now let's see in more details", "how Kalvo Dolgar works"});
}

void STRAIGHT_PAINT(Canvas& canvas, Rect client) {
  PaintLines(
      canvas, client, 0.6, 0.4,
      {"Using of Kalvo Dolgar is fairly straightforward -",
       "it follows the usual way of any computational analysis:", "initial data - calculations - results"},
      {0.9, 0.6, 0.15, 0.35});
}

void FIRSTOFALL_PAINT(Canvas& canvas, Rect client) {
  PaintLines(canvas, client, 0.6, 0.4,
             {"First of all we need to set", "suitable units, scale and grid step"});
}

void LETSSETNODEMODE_PAINT(Canvas& canvas, Rect client) {
  PaintLines(canvas, client, 0.8, 0.8, {"Let's set node input mode"});
}

void LETSSETPIVOTMODE_PAINT(Canvas& canvas, Rect client) {
  PaintLines(canvas, client, 0.8, 0.8, {"Let's set rod input mode"});
}

void LETSSETFIXTUREMODE_PAINT(Canvas& canvas, Rect client) {
  PaintLines(canvas, client, 0.8, 0.8, {"Let's set support input mode"});
}

void LETSSETFORCEMODE_PAINT(Canvas& canvas, Rect client) {
  PaintLines(canvas, client, 0.8, 0.8, {"Let's set forces input mode"});
}

void PERFCALC_PAINT(Canvas& canvas, Rect client) {
  PaintLines(canvas, client, 0.6, 0.4, {"Now it's just the time", "to perform calculations"});
}

void ABOUTRES_PAINT(Canvas& canvas, Rect client) {
  Panel panel(canvas, client);
  panel.DrawPlate(client, kUsualPlate);
  panel.SetRows(CenteredRect(client, 0.6, 0.6), 7);
  panel.CentredLine(1, "Calculation results", kBody);
  panel.CentredLine(2, "include the following items:", kBody);
  panel.IndentedLine(3, "i.   Rods stress", kBody);
  panel.IndentedLine(4, "ii.  Nodes displacement", kBody);
  panel.IndentedLine(5, "    To visualize loaded truss it is", kBody);
  panel.IndentedLine(6, "drawn on a some scale.", kBody);
}

}  // namespace kalvo::truss
