// Drawing on an image.
#include "platform/graphics/canvas.h"

#include <gtest/gtest.h>

#include "platform/graphics/image.h"

namespace kalvo {
namespace {

constexpr Color kRed = Color::Rgb(0xFF0000);

TEST(Canvas, APreviewDrawnTwiceInXorRestoresEveryPixel) {
  for (const double scale : {1.0, 1.5, 2.0}) {
    Image image({200, 100}, kLightGray, scale);
    image.GetCanvas().Line({0, 7}, {200, 90});
    const Image before = image;
    const auto draw_preview = [&] {
      Canvas canvas = image.GetCanvas();
      canvas.SetMapping(Mapping::IsotropicYUp({530, 260}, {200, 100}));
      canvas.SetMode(DrawMode::kXor);
      canvas.SetPen({kRed, 1, LineStyle::kDashed});
      canvas.Line({-100000000, -3}, {400, 250});
      canvas.Ellipse({20, 20, 240, 240});
      canvas.SetPen({kWhite, 3});
      canvas.Arc({100, 0, 400, 300}, 0.3, 4);
      canvas.Rectangle({300, 200, 50, 30});
    };
    draw_preview();
    EXPECT_NE(image, before) << scale;
    draw_preview();
    EXPECT_EQ(image, before) << scale;
  }
}

TEST(Canvas, AnArcTurnsTowardsTheLogicalYAxis) {
  Image image({100, 100});
  Canvas canvas = image.GetCanvas();
  canvas.SetMapping(Mapping::YUp({100, 100}, {100, 100}));
  canvas.SetPen({kRed, 5});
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
    const Canvas::Guard guard(canvas);
    canvas.Clip(Rect{0, 0, 50, 100});
    canvas.Fill(holed, kRed);
  }
  EXPECT_EQ(image.Count(kRed), 50 * 100 - 10 * 10);
  canvas.Clear(kBlack);
  EXPECT_EQ(image.Count(kBlack), 100 * 100);
}

}  // namespace
}  // namespace kalvo
