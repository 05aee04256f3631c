// The dialogs that browse the materials of the database and edit one of them.
#pragma once

#include "beam/materials/material_source.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/help.h"

namespace kalvo::beam {

// A browse template has the two lists and the grid's area; its other controls are optional.
enum DbControl {
  kDbCounter = 3000,
  kDbEdit = 3001,
  kDbAdd = 3002,
  kDbDelete = 3003,
  kDbHelp = 3004,
  kDbGridFrame = 3005,
  kTypeCombo = 3006,
  kGroupCombo = 3043
};

// The edit controls that a record template may have, by column.
inline constexpr int kColumnControls[] = {3044, 3045, 3046, 3047, 3048, 3049, 3050, 3051, 3053, 3052};

struct DbDialogs {
  const DialogTemplate& browse;
  // Without one, nothing can be edited, added or deleted.
  const DialogTemplate* record = nullptr;
  // Without one, the help buttons do nothing.
  const HelpFile* help_file = nullptr;
  int browse_help = 0;
  int record_help = 0;
};

// True when the user has chosen a record; the source then stands on it.
bool RunDbBrowseDialog(Owner owner, MaterialSource& source, const DbDialogs& dialogs);

}  // namespace kalvo::beam
