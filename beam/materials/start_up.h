// Opening the material database as a program starts.
#pragma once

#include <optional>

#include "beam/materials/material_database.h"
#include "platform/ui/boxes.h"

namespace kalvo::beam {

// Nothing, after a message, when the program is to end.
inline std::optional<MaterialDatabase> OpenKalvoDBOrReport() {
  std::optional<MaterialDatabase> database = OpenKalvoDB();
  if (!database) ShowMessage(nullptr, "Error Open Data Base !", "Error");
  return database;
}

}  // namespace kalvo::beam
