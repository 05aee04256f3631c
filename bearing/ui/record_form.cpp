#include "bearing/ui/record_form.h"

#include "platform/system/text.h"
#include "platform/ui/boxes.h"

namespace kalvo::bearing {

double ReadEdit(const Dialog& dialog, int id, double shown) {
  return dialog.Text(id) == Format("%g", shown) ? shown : dialog.Number(id);
}

void ShowInputError(Owner owner, const InputError& error) {
  ShowMessage(owner, error.text, Text(error.caption));
}

bool Accepts(Dialog& dialog, const InputCheck& check) {
  if (!check) return true;
  ShowInputError(dialog, *check);
  if (check->field) dialog.Focus(kFirstEdit + *check->field);
  return false;
}

}  // namespace kalvo::bearing
