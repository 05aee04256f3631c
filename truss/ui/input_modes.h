// The input modes of the edit window: how each looks, and what a click does in it.
#pragma once

#include <span>

#include "truss/ui/host.h"

namespace kalvo::truss {

struct ModeInfo {
  InputMode mode;
  const char* text;                // in the data window
  const char* cursor;              // a picture
  void (*click)(TrussHost& host);  // at the workspace's cursor
};

std::span<const ModeInfo> InputModes();
const ModeInfo& InfoOf(InputMode mode);

// Opens the coordinates of the node under the cursor, if there is one.
void EditNodeAtCursor(TrussHost& host);

}  // namespace kalvo::truss
