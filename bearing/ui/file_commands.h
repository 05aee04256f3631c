// The Save and Load commands. A failure gives a message and changes neither the file nor the document.
#pragma once

#include <optional>
#include <string>

#include "bearing/model/document.h"
#include "platform/ui/widget.h"

namespace kalvo::bearing {

// Needs a kind, the geometry and the conditions; the oil and the results are saved when present. Asks for a
// name unless one is known. The path that was written.
std::optional<std::string> SaveBearingArchive(Owner owner, const Document& document,
                                              const std::string& known_path = {});
// The path that was read.
std::optional<std::string> LoadBearingArchive(Owner owner, Document& document);

}  // namespace kalvo::bearing
