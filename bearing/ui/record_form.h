// Between an input record and the edit controls of its dialog.
#pragma once

#include "bearing/model/document.h"
#include "bearing/model/input_checks.h"
#include "platform/ui/dialog.h"
#include "resources/lisbrok/dialogs.h"

namespace kalvo::bearing {

void ShowInputError(Owner owner, const InputError& error);

// True when the check found nothing; otherwise tells the user and selects the edit at fault.
bool Accepts(Dialog& dialog, const InputCheck& check);

// Runs the dialog. Unless it ends with OK, the document is put back as it was, with whatever its small
// dialogs and buttons stored before then.
int RunUndoingOnCancel(Dialog& dialog, Document& document);

// Fills the edits from the record's field `first` on.
void ShowFields(Dialog& dialog, const auto& record, auto fields, int first = 0) {
  for (int position = first; position < std::ssize(fields); ++position) {
    SetDlgItemDouble(dialog, kFirstEdit + position, record.*fields[position].member);
  }
}

// Stores the edits into the record only if each spells a number and they pass the record's checks.
bool AcceptFields(Dialog& dialog, auto& record) {
  auto typed = record;
  int id = kFirstEdit;
  for (const auto& field : FieldsOf(record)) {
    const std::optional<double> number = ReadNumber(dialog, id++);
    if (!number) return false;
    typed.*field.member = *number;
  }
  if (!Accepts(dialog, CheckInput(typed))) return false;
  record = typed;
  return true;
}

}  // namespace kalvo::bearing
