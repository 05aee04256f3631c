// The pages of the demonstration, in their order.
#pragma once

#include <span>

#include "truss/demo/actor.h"
#include "trussdemo/pages.h"

namespace kalvo::truss {

// Fractions of the main window's client area.
struct PanelPlace {
  double left, right, top, bottom;
};

// A page shows a panel, plays a script, or both. A script first discards what it is about to build, so
// that the pages can be passed in either direction.
struct DemoPage {
  PagePainter* painter = nullptr;
  PanelPlace place{};
  void (*script)(Actor& actor) = nullptr;
};

std::span<const DemoPage> DemoPages();

}  // namespace kalvo::truss
