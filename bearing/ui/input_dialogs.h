// The dialogs for the kind of bearing, its geometry and its operating conditions.
#pragma once

#include "bearing/model/document.h"
#include "platform/ui/widget.h"

namespace kalvo::bearing {

// OK starts an empty document, even of the same kind.
void EditBearingType(Owner owner, Document& document);

// The clearance and the contact angle have small dialogs within these, and are stored at their own OK;
// Отмена of the dialog behind them puts them back.
void EditGeometry(Owner owner, Document& document);
void EditConditions(Owner owner, Document& document);

}  // namespace kalvo::bearing
