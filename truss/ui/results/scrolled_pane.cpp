// Scrolling a result window's body.
#include "truss/ui/results/scrolled_pane.h"

namespace kalvo::truss {

// Keeps the scroll position in the window's own scroll bars, counted in steps. Bars, arrow keys
// and ScrollToOrigin all end in Scrolled, which has the pane and its header repainted; their
// painters then take the offset from the mappings.
ScrolledPane::ScrolledPane(Window& parent, Size step, Window* header)
    : Window(parent), step_(step), header_(header) {
  SetBackground(kWhite);
  for (Axis axis : {Axis::kHorizontal, Axis::kVertical}) {
    GetScrollBar(axis).on_scroll = [this](ScrollAction, int) { Scrolled(); };
  }
  on_key = [this](const KeyEvent& event) { return HandleKey(event); };
}

void ScrolledPane::SetRanges(Rect positions) {
  GetScrollBar(Axis::kHorizontal).SetRange(positions.left, positions.right);
  GetScrollBar(Axis::kVertical).SetRange(positions.top, positions.bottom);
}

void ScrolledPane::ScrollToOrigin() {
  for (Axis axis : {Axis::kHorizontal, Axis::kVertical}) GetScrollBar(axis).SetPosition(0);
  Scrolled();
}

// False is returned only for keys other than the arrows, so the caller can use those itself.
bool ScrolledPane::HandleKey(const KeyEvent& event) {
  const bool back = event.key == Key::kLeft || event.key == Key::kUp;
  if (!back && event.key != Key::kRight && event.key != Key::kDown) return false;
  const bool sideways = event.key == Key::kLeft || event.key == Key::kRight;
  ScrollBar& bar = GetScrollBar(sideways ? Axis::kHorizontal : Axis::kVertical);
  bar.SetPosition(bar.Position() + (back ? -1 : 1));
  Scrolled();
  return true;
}

// The origin moves against the scrolling: with steps 15 high, position 4 gives -60, and the
// picture paints 60 pixels higher.
Mapping ScrolledPane::BodyMapping() {
  return {.origin_x = -1.0 * step_.width * GetScrollBar(Axis::kHorizontal).Position(),
          .origin_y = -1.0 * step_.height * GetScrollBar(Axis::kVertical).Position()};
}

void ScrolledPane::Scrolled() {
  Invalidate();
  if (header_) header_->Invalidate();
}

}  // namespace kalvo::truss
