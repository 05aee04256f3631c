// The strip beside a colour map that shows its legend, and scrolls when the window is too low for it.
#pragma once

#include <string>

#include "core/analysis/section/value_range.h"
#include "platform/ui/window.h"

namespace kalvo {

class ColorRangeWindow : public Window {
 public:
  explicit ColorRangeWindow(Window& parent);

  // In pixels, with the scroll bar.
  static int Width();

  void SetLegend(std::string_view title, ValueRange range);

 private:
  void Paint(Canvas& canvas);

  std::string title_;
  ValueRange range_;
};

}  // namespace kalvo
