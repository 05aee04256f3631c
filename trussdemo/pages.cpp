// The text and the layout of every page.
#include "trussdemo/pages.h"

#include <initializer_list>
#include <tuple>

#include "platform/graphics/decoration.h"
#include "trussdemo/panel.h"

namespace kalvo::truss {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr int kTitleSize = 24;
constexpr int kBodySize = 14;  // a line 16 pixels high, and letters 8 wide on average
constexpr TextStyle kTitle{{kTitleSize, FontFace::kSerif, true, true}, kRed, Color{0, 0, 128}};
constexpr TextStyle kBody{{.size = kBodySize, .bold = true}};
constexpr Plate kUsualPlate{0.8, 0.6, 0.15, 0.35};

// Centred lines, one on each row of a text rectangle of the given fractions of the panel but the last.
void PaintLines(Canvas& canvas, Rect client, double width, double height,
                std::initializer_list<std::string_view> lines, const Plate& plate = kUsualPlate) {
  Panel panel(canvas, client);
  panel.DrawPlate(client, plate);
  panel.DrawFrame();
  // Row numbers start at 1, hence the increment before use below. Two lines ask for three rows,
  // and the spare one stays empty.
  panel.SetRows(CenteredRect(client, width, height), static_cast<int>(lines.size()) + 1);
  int row = 0;
  for (std::string_view line : lines) panel.CentredLine(panel.RowTop(++row), line, kBody);
}

}  // namespace

// The page functions have C linkage and default visibility, so their names are the exported
// symbols; renaming one breaks whoever looks it up by name.
void WELCOME_WINDOW_PAINT1(Canvas& canvas, Rect client) {
  Panel panel(canvas, client);
  panel.DrawFrame();
  canvas.Draw(Picture("dolgdemo/welcome"), CenteredRect(client, 0.8, 0.8));
}

// The only page whose plate lies over its frame.
void PRESENTS_WINDOW_PAINT(Canvas& canvas, Rect client) {
  Panel panel(canvas, client);
  panel.DrawFrame();
  panel.DrawPlate(client, {0.8, 0.8, 0.15, 0.15});
  panel.SetRows(CenteredRect(client, 0.8, 0.8), 7);
  // The two titles take rows 1 and 6 of seven, which leaves rows 2 to 5 for the four body lines.
  const int first = panel.RowTop(1);
  panel.CentredLine(first, "Kalvo", kTitle);
  // The body rows hang half a body letter lower than the rows of the rectangle.
  const int body_top = first + panel.RowStep() + Panel::LetterHeightOf(canvas, kBody.font) / 2;
  int row = 0;
  for (std::string_view line : {"presents", "new program", "for truss parameters", "calculation"}) {
    // The first line uses a multiple of 0 because body_top already includes one row step. The
    // fourth comes three steps lower, still above the title on row 6.
    panel.CentredLine(body_top + row++ * panel.RowStep(), line, kBody);
  }
  panel.CentredLine(panel.RowTop(6), "Kalvo Dolgar", kTitle);
}

void CALC_PARAMS_PAINT(Canvas& canvas, Rect client) {
  // Both styles carry a third colour, black, behind the letters, unlike kBody, which leaves it at
  // its default.
  constexpr TextStyle kCyanText{{kBodySize}, {0, 255, 255}, kBlack};
  constexpr TextStyle kWhiteText{{kBodySize}, kWhite, kBlack};
  Panel panel(canvas, client);
  panel.DrawFrame();
  panel.DrawPlate(client, {0.9, 0.9, 0.1, 0.1, kWhite, {0, 0, 255}});
  // The upper band's rows run on below it; the title stands a whole letter above its row.
  panel.SetRows(RelativeRect(client, 0, 0.9, 0.1, 0.6), 8, kTitle.font);
  panel.CentredLine(panel.RowTop(1, panel.LetterHeight()), "Kalvo Dolgar", kTitle);
  // Rows 3 and 6 are left out on purpose and separate the heading, the list and the closing
  // sentence. The first entry names std::tuple and so fixes the element type; the plain braces
  // after it are converted to that type.
  for (const auto& [row, line, style] : {std::tuple{2, "allows you to calculate:", kCyanText},
                                         {4, "- stress in rods", kWhiteText},
                                         {5, "- displacement in nodes", kWhiteText},
                                         {7, "for any two-dimentional truss construction", kCyanText},
                                         {8, "with arbitrary loadings in nodes", kCyanText},
                                         {9, "and node fixations.", kCyanText}}) {
    panel.CentredLine(panel.RowTop(row), line, style);
  }

  const Rect lower_band = RelativeRect(client, 0.1, 0.9, 0.7, 0.9);
  // Drawn after the large plate, because it lies on top of it; the other order would hide it.
  panel.DrawPlate(lower_band, {1, 1, 0.15, 0.6, kWhite, kRed});
  // This replaces the rows set for the upper band, so any text of that band must be drawn before
  // this point. RowTop now counts within the lower band.
  panel.SetRows(lower_band, 4, kWhiteText.font);
  panel.CentredLine(panel.RowTop(2, panel.LetterHeight()), "The finite element analysis (FEA)", kWhiteText);
  panel.CentredLine(panel.RowTop(3, panel.LetterHeight()), "is used to calculate truss parameters.",
                    kWhiteText);
}

void LETUSSEE_PAINT(Canvas& canvas, Rect client) {
  PaintLines(canvas, client, 0.6, 0.4, {"Now let's see in more details", "how Kalvo Dolgar works"});
}

void STRAIGHT_PAINT(Canvas& canvas, Rect client) {
  // The second line has 55 characters, about 440 pixels at the average width of 8, so this page
  // takes a plate 0.9 wide instead of the usual 0.8.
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

// The four input mode pages use the same fractions and one line each, so the text keeps its height
// from page to page. Change them together.
void LETSSETNODEMODE_PAINT(Canvas& canvas, Rect client) {
  PaintLines(canvas, client, 0.8, 0.8, {"Let's set node input mode"});
}

// The function's name says pivot, but the page announces the input of rods.
void LETSSETPIVOTMODE_PAINT(Canvas& canvas, Rect client) {
  PaintLines(canvas, client, 0.8, 0.8, {"Let's set rod input mode"});
}

// Here too the name and the text differ: the fixtures of the name are the supports of the page.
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
  // This page works on the panel directly because it mixes centred and indented lines, while
  // PaintLines only centres. It keeps the same order, with the frame drawn after the plate.
  Panel panel(canvas, client);
  panel.DrawPlate(client, kUsualPlate);
  panel.DrawFrame();
  // Six lines on seven rows leave the last one empty, as PaintLines does.
  panel.SetRows(CenteredRect(client, 0.6, 0.6), 7);
  panel.CentredLine(panel.RowTop(1), "Calculation results", kBody);
  panel.CentredLine(panel.RowTop(2), "include the following items:", kBody);
  int row = 3;
  // The increment comes after use, so these lines take rows 3 to 6. The spaces inside the strings
  // are part of the layout: both markers are padded to five characters so that the texts after
  // them start at about the same place.
  for (std::string_view line : {"i.   Rods stress", "ii.  Nodes displacement",
                                "    To visualize loaded truss it is", "drawn on a some scale."}) {
    panel.IndentedLine(panel.RowTop(row++), line, kBody);
  }
}

}  // namespace kalvo::truss
