// The body of a result window: a picture that scroll bars and arrow keys move in steps.
#pragma once

#include <functional>

#include "platform/ui/window.h"

namespace kalvo::truss {

class ScrolledPane : public Window {
 public:
  // `step` is in pixels. A header moves sideways with the pane.
  ScrolledPane(Window& parent, Size step, Window* header = nullptr);

  // The lowest and highest positions in steps, as the corners of a rectangle.
  void SetRanges(Rect positions);
  void ScrollToOrigin();
  bool HandleKey(const KeyEvent& event);

  // The mappings under which the pane and its header paint their unscrolled picture.
  Mapping BodyMapping();
  Mapping HeaderMapping() { return {.origin_x = BodyMapping().origin_x}; }

 private:
  void Scrolled();

  Size step_;
  Window* header_;
};

}  // namespace kalvo::truss
