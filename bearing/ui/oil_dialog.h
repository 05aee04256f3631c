// The dialog for the oil and the zone that it is fed into.
#pragma once

#include "bearing/graph/oil_curve.h"
#include "bearing/model/document.h"
#include "platform/ui/widget.h"

namespace kalvo::bearing {

// The supply zone is stored at a click and put back by Отмена, the oil only at an accepted OK. `curve` keeps
// the points of the viscosity graph from one opening to the next while the document has no oil.
void EditOil(Owner owner, Document& document, OilCurve& curve);

}  // namespace kalvo::bearing
