#include "bearing/ui/record_form.h"

#include "platform/ui/boxes.h"

namespace kalvo::bearing {

void ShowInputError(Owner owner, const InputError& error) {
  ShowMessage(owner, error.text, Text(error.caption));
}

bool Accepts(Dialog& dialog, const InputCheck& check) {
  if (!check) return true;
  ShowInputError(dialog, *check);
  if (check->field) dialog.Focus(kFirstEdit + *check->field);
  return false;
}

int RunUndoingOnCancel(Dialog& dialog, Document& document) {
  const Document before = document;
  const int result = dialog.Run();
  if (result != kOk) document = before;
  return result;
}

}  // namespace kalvo::bearing
