// Reading a field that shows a stored number.
#pragma once

#include "platform/system/text.h"
#include "platform/ui/dialog.h"

namespace kalvo::beam {

// A field shows six digits. While the user leaves them alone, the number keeps all of its own.
inline double EditedNumber(const Dialog& dialog, int id, double stored) {
  return dialog.Text(id) == Format("%g", stored) ? stored : dialog.Number(id);
}

}  // namespace kalvo::beam
