// Drawing on an image.
#include "platform/graphics/canvas.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/graphics/image.h"

namespace kalvo {
namespace {

constexpr Color kRed = Color::Rgb(0xFF0000);

TEST(Canvas, APreviewDrawnTwiceInXorRestoresEveryPixel) {
  for (const double scale : {1.0, 1.5, 2.0}) {
    Image image({200, 100}, kLightGray, scale);
    // Gives the preview pixels of two colours to cross, not only a plain background.
    image.GetCanvas().Line({0, 7}, {200, 90});
    const Image before = image;
    // Each call takes a new canvas and sets mapping, mode and pens again, so both passes start
    // from the same state. XOR cancels only if the second pass touches exactly the same pixels.
    const auto draw_preview = [&] {
      Canvas canvas = image.GetCanvas();
      canvas.SetMapping(Mapping::IsotropicYUp({530, 260}, {200, 100}));
      canvas.SetMode(DrawMode::kXor);
      canvas.SetPen({kRed, 1, LineStyle::kDashed});
      // The start is far off the image, so the dashes must fall alike in both passes even after a
      // very long invisible stretch.
      canvas.Line({-100000000, -3}, {400, 250});
      canvas.Ellipse({20, 20, 240, 240});
      canvas.SetPen({kWhite, 3});
      canvas.Arc({100, 0, 400, 300}, 0.3, 4);
      canvas.Rectangle({300, 200, 50, 30});
    };
    draw_preview();
    // Without this check a preview that painted nothing would pass the next one.
    EXPECT_NE(image, before) << scale;
    draw_preview();
    EXPECT_EQ(image, before) << scale;
  }
}

// A square of 40 pixels cut into triangles over a grid of 10 whose inner corners are pushed about, each
// filled and outlined in its own colour, as a colour map's cells are; `clip` a region that leaves all
// of it to be painted.
Image PaintedGrid(const Region* clip) {
  // Outer corners stay on the grid, and inner ones move by -4 to 4. Neighbours 10 apart thus stay
  // at least 2 apart along their row or column. For i = j = 1 the shifts are 15 % 9 - 4 = 2 and 19
  // % 9 - 4 = -3, which gives (22, 17).
  const auto corner = [](int i, int j) {
    const bool inner = i > 0 && i < 4 && j > 0 && j < 4;
    return Point{10 + 10 * i + (inner ? (i * 7 + j * 3 + i * j * 5) % 9 - 4 : 0),
                 10 + 10 * j + (inner ? (i * 5 + j * 11 + i * i * 3) % 9 - 4 : 0)};
  };
  Image image({60, 60});
  Canvas canvas = image.GetCanvas();
  if (clip) canvas.Clip(*clip);
  int shade = 0;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      const Point a = corner(i, j), b = corner(i + 1, j), c = corner(i + 1, j + 1), d = corner(i, j + 1);
      // The diagonal alternates like a chessboard: a to c where i + j is even, b to d where it is
      // odd.
      const bool other_way = (i + j) % 2 == 1;
      const std::array<std::array<Point, 3>, 2> halves = {
          other_way ? std::array{a, b, d} : std::array{a, b, c},
          other_way ? std::array{b, c, d} : std::array{a, c, d}};
      for (const std::array<Point, 3>& triangle : halves) {
        // The 32 triangles run through 20 shades and then start again. Red ends at 0x20 + 19 *
        // 0x0A = 0xDE, so it does not overflow its byte, and with green at 0 no shade equals the
        // white background.
        const Color color = Color::Rgb(0x2000FF + 0x0A0000 * (shade++ % 20));
        canvas.SetPen({color});
        canvas.SetBrush(color);
        canvas.Polygon(triangle);
      }
    }
  }
  return image;
}

TEST(Canvas, TrianglesOfAMapCoverTheirSquareWithoutGapAsTheToolkitPaintsThem) {
  const Image painted = PaintedGrid(nullptr);
  for (int x = 0; x < 60; ++x) {
    for (int y = 0; y < 60; ++y) {
      // Both ends count, because the outline also paints the pixels at 50: 41 pixels a side.
      const bool on_square = x >= 10 && x <= 50 && y >= 10 && y <= 50;
      EXPECT_EQ(painted.At({x, y}) != kWhite, on_square) << x << ", " << y;
    }
  }
  // The toolkit itself paints what a clip of two rectangles leaves, pixel for pixel the same here.
  const Region halves = Region::Rectangle({0, 0, 30, 60}).United(Region::Rectangle({30, 0, 60, 60}));
  // The two rectangles meet at x = 30 and cover the whole image, so the clip changes how the
  // painting is done but hides nothing.
  const Image toolkit = PaintedGrid(&halves);
  int differ = 0;
  for (int x = 0; x < 60; ++x) {
    for (int y = 0; y < 60; ++y) differ += painted.At({x, y}) != toolkit.At({x, y});
  }
  EXPECT_EQ(differ, 0);
}

TEST(Canvas, AnArcTurnsTowardsTheLogicalYAxis) {
  Image image({100, 100});
  Canvas canvas = image.GetCanvas();
  canvas.SetMapping(Mapping::YUp({100, 100}, {100, 100}));
  canvas.SetPen({kRed, 5});
  // The angles are in radians, about a quarter turn. Its middle is near logical (85, 85), which is
  // y = 15 on the image; an arc turning the other way would colour (85, 85) there.
  canvas.Arc({0, 0, 100, 100}, 0, 1.57);
  EXPECT_EQ(image.At({85, 15}), kRed);
  EXPECT_EQ(image.At({85, 85}), kWhite);
}

TEST(Canvas, AClipEndsWithItsGuardAndARegionMayReachFarOutside) {
  const Point far[] = {{-200000000, -200000000}, {200000000, -200000000}, {0, 200000000}};
  const Region holed = Region::Polygon(far).Subtracted(Region::Rectangle({10, 10, 20, 20}));
  EXPECT_TRUE(holed.Contains({5, 5}));
  EXPECT_FALSE(holed.Contains({15, 15}));

  Image image({100, 100});
  Canvas canvas = image.GetCanvas();
  {
    // Must come before the clip, which is undone when the guard's block ends.
    const Canvas::Guard guard(canvas);
    canvas.Clip(Rect{0, 0, 50, 100});
    canvas.Fill(holed, kRed);
  }
  // The triangle covers all of the clip, so only the hole is missing: 5000 - 100 = 4900.
  EXPECT_EQ(image.Count(kRed), 50 * 100 - 10 * 10);
  canvas.Clear(kBlack);
  EXPECT_EQ(image.Count(kBlack), 100 * 100);
}

}  // namespace
}  // namespace kalvo
