// The dialogs that browse the materials of the database and edit one of them.
#pragma once

#include "beam/materials/material_source.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/help.h"
#include "resources/marvek/material_dialogs.h"

namespace kalvo::beam {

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
