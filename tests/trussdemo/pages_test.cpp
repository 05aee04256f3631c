// The demonstration library as another program would load it: by its file and the names of its painters.
#include "trussdemo/pages.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/driver.h"

namespace kalvo::truss {
namespace {

// Loads the demonstration library at run time and looks up each painter by its exported name.
// Every painter runs twice on a fresh image, first with an empty rectangle and then with the whole
// panel. Finished images are collected, so each page is compared with all those painted before it.
constexpr Size kPanel{640, 400};

TEST(DemoPages, EachExportPaintsAPageOfItsOwnAndRestoresTheCanvas) {
  const Driver driver;
  void* library = dlopen(DOLGDEMO_FILE, RTLD_NOW | RTLD_NODELETE);
  ASSERT_NE(library, nullptr) << dlerror();

  std::vector<Image> pages;
  for (const char* name :
       {"WELCOME_WINDOW_PAINT1", "PRESENTS_WINDOW_PAINT", "CALC_PARAMS_PAINT", "LETUSSEE_PAINT",
        "STRAIGHT_PAINT", "FIRSTOFALL_PAINT", "LETSSETNODEMODE_PAINT", "LETSSETPIVOTMODE_PAINT",
        "LETSSETFIXTUREMODE_PAINT", "LETSSETFORCEMODE_PAINT", "PERFCALC_PAINT", "ABOUTRES_PAINT"}) {
    auto* paint = reinterpret_cast<PagePainter*>(dlsym(library, name));
    ASSERT_NE(paint, nullptr) << name;
    Image page(kPanel, kAccentColor);
    const Image blank = page;
    Canvas canvas = page.GetCanvas();
    // A letter's extent follows the selected font, so measuring it again after painting shows
    // whether the painter put the font back.
    const Size letter = canvas.TextExtent("A");

    paint(canvas, {});
    EXPECT_TRUE(page == blank) << name;
    paint(canvas, Rect::At({}, kPanel));
    EXPECT_EQ(page.At({8, 8}), kLightGray) << name;
    // Of 256000 pixels fewer than 192000 may stay light gray, so a bare background fails.
    EXPECT_LT(page.Count(kLightGray), kPanel.width * kPanel.height * 3 / 4) << name;
    EXPECT_EQ(canvas.TextExtent("A"), letter) << name;
    EXPECT_EQ(std::count(pages.begin(), pages.end(), page), 0) << name;
    pages.push_back(page);
  }
  dlclose(library);
}

}  // namespace
}  // namespace kalvo::truss
