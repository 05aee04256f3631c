// The dialog that stays open while a section or a beam is calculated.
#pragma once

#include "platform/controls/progress_window.h"

namespace kalvo {

// It closes when the result goes out of scope.
inline ProgressWindow OpenProgressDialog(Owner owner) {
  return ProgressWindow(owner, "Выполнение расчёта", "Геометрия", "Выполнено");
}

}  // namespace kalvo
