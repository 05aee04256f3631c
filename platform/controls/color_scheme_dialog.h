// The dialog in which the user chooses, changes, adds and removes colour schemes.
#pragma once

#include <functional>
#include <optional>

#include "platform/controls/color_schemes.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/widget.h"

namespace kalvo {

// Paints a sample of the scheme into the rectangle.
using SchemeSample = std::function<void(Canvas&, Rect, const ColorScheme&)>;

// Loads the schemes of the section, runs the dialog and stores them, also after Cancel, which undoes the
// dialog's changes. Returns the scheme that OK made current; nothing after Cancel.
std::optional<ColorScheme> EditStoredColorSchemes(Owner owner, const Settings& settings,
                                                  std::string_view section,
                                                  std::span<const SchemeColor> colors,
                                                  const SchemeSample& sample);

// The usual sample: a lattice of 15 pixels on a ground, and one line across its middle.
void DrawLatticeSample(Canvas& canvas, Rect rect, Color ground, Color lattice, Color line);

}  // namespace kalvo
