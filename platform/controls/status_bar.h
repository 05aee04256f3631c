// A line of text panes.
#pragma once

#include <string_view>

#include "platform/ui/window.h"

namespace kalvo {

class StatusBar : public Widget {
 public:
  static constexpr int kHeight = 24;

  // The parts share the width equally.
  StatusBar(Window& parent, int parts);

  void SetText(int part, std::string_view text);
};

}  // namespace kalvo
