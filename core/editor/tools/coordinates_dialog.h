// Adds free points at typed coordinates.
#pragma once

#include <functional>

namespace kalvo {

struct Editor;

// Runs the modal dialog. A construction that is under way is not disturbed.
// `on_added` shows each new point.
void ShowCoordDialog(Editor& editor, const std::function<void()>& on_added);

}  // namespace kalvo
