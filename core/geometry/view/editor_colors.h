// The colours in which a drawing is shown.
#pragma once

#include "platform/graphics/types.h"

namespace kalvo {

// The defaults are the built-in colour scheme.
struct EditorColors {
  Color background = kLightGray;
  Color dynamic = Color::Rgb(0x800000);  // rubber bands; drawn in XOR
  Color selected = Color::Rgb(0xFFFF00);
  Color object = Color::Rgb(0x000080);
  Color active = kWhite;  // what a tool has picked
  Color auxiliary = kDarkGray;
  Color outer_contour = Color::Rgb(0x0000FF);
  Color inner_contour = Color::Rgb(0xFF0000);
  Color force = Color::Rgb(0xFF0000);
  Color text = kBlack;
  Color text_background = kLightGray;
  Color surface = kWhite;
  Color fixing = kBlack;
  Color grid = Color::Rgb(0x00FFFF);

  bool operator==(const EditorColors&) const = default;
};

}  // namespace kalvo
