// Adds free points at typed coordinates.
#pragma once

namespace kalvo {

struct Editor;

// Runs the modal dialog. A construction that is under way is not disturbed.
void ShowCoordDialog(Editor& editor);

}  // namespace kalvo
