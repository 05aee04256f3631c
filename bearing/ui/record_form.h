// Between an input record and the edit controls of its dialog.
#pragma once

#include "bearing/model/document.h"
#include "bearing/model/input_checks.h"
#include "platform/ui/dialog.h"
#include "resources/lisbrok/dialogs.h"

namespace kalvo::bearing {

// The number in an edit. A text that spells none reads as NaN, which the range of every field refuses with
// the field's own message.
double ReadEdit(const Dialog& dialog, int id);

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

// Stores the edits into the record only if they pass its checks.
bool AcceptFields(Dialog& dialog, auto& record) {
  auto typed = record;
  int id = kFirstEdit;
  for (const auto& field : FieldsOf(record)) typed.*field.member = ReadEdit(dialog, id++);
  if (!Accepts(dialog, CheckInput(typed))) return false;
  record = typed;
  return true;
}

}  // namespace kalvo::bearing
