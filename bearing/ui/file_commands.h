// The Save and Load commands. A failure gives a message and changes neither the file nor the document.
#pragma once

#include "bearing/model/document.h"
#include "platform/ui/widget.h"

namespace kalvo::bearing {

// Needs a kind, the geometry and the conditions; the oil and the results are saved when present.
void SaveBearingArchive(Owner owner, const Document& document);
void LoadBearingArchive(Owner owner, Document& document);

}  // namespace kalvo::bearing
