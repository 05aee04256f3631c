// The dialogs that browse a source of database records and edit one of them.
#pragma once

#include <optional>

#include "beam/materials/material_database.h"

namespace kalvo::beam {

// The controls that a browse or record template may have, beside kOk and kCancel.
enum DbControl {
  kDbCounter = 3000,
  kDbEdit = 3001,
  kDbAdd = 3002,
  kDbDelete = 3003,
  kDbHelp = 3004,
  kDbGridFrame = 3005
};

}  // namespace kalvo::beam
