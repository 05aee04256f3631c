// The procedures of the browse and record dialogs.
#include "beam/materials/db_dialogs.h"

#include "beam/grid/data_list.h"
#include "platform/system/text.h"
#include "platform/ui/boxes.h"
#include "platform/ui/dialog.h"

namespace kalvo::beam {
namespace {

// RunDbBrowseDialog puts a dialog and a grid over one source, and DbBrowseDlgProc connects the
// controls to it. A command changes the source first, and then refresh brings the grid and the
// buttons into line. The record dialog runs nested inside such a command and writes through the
// same source. The handlers refer to the dialog, grid and source, so those must live until the
// dialog has finished running.
constexpr int kColumnCount = std::size(kColumnControls);

void ConnectDbHelp(Dialog& dialog, const HelpFile* file, int context) {
  if (context != 0 && dialog.Has(kDbHelp)) dialog.Enable(kDbHelp, true);
  if (file != nullptr)
    dialog.OnCommand(kDbHelp, [&dialog, file, context] { ShowHelpTopic(dialog, *file, context); });
}

// A new record starts from the current one. An empty control leaves its field as it was.
void DbRecordDlgProc(Dialog& dialog, MaterialSource& source, bool editing) {
  for (int column = 0; column < kColumnCount; ++column) {
    if (!dialog.Has(kColumnControls[column])) continue;
    dialog.SetText(kColumnControls[column], source.FieldText(column).value_or(""));
    dialog.OnEdit(kColumnControls[column], [&dialog] { dialog.Enable(kOk, true); });
  }
  // Comes after the loop, so that filling the controls cannot leave OK enabled.
  dialog.Enable(kOk, false);
  dialog.OnCommand(kOk, [&dialog, &source, editing] {
    // The copy carries the id of the current record, by which UpdateRecord finds its row. An
    // insert does not use that id.
    DbMaterialRecord record = source.Current() ? *source.Current() : DbMaterialRecord();
    for (int column = 0; column < kColumnCount; ++column) {
      const std::string text =
          dialog.Has(kColumnControls[column]) ? dialog.Text(kColumnControls[column]) : "";
      if (!Trimmed(text).empty()) TextToField(record, column, Trimmed(text));
    }
    // Only success ends the dialog; after a failure the entries stay for another attempt.
    if (editing ? source.UpdateRecord(record) : source.InsertRecord(record)) return dialog.End(kOk);
    ShowMessage(dialog, "Не удалось сохранить запись в базе данных", "Ошибка");
  });
}

// Needs dialogs.record to be set; DbBrowseDlgProc connects the commands that lead here only when
// it is.
void EditRecord(Owner owner, MaterialSource& source, const DbDialogs& dialogs, bool editing) {
  RunDialog(owner, *dialogs.record, [&](Dialog& dialog) {
    ConnectDbHelp(dialog, dialogs.help_file, dialogs.record_help);
    DbRecordDlgProc(dialog, source, editing);
  });
}

void ConfirmDelete(Owner owner, MaterialSource& source) {
  if (!ShowMessage(owner, "Удалить текущую запись ?", "Внимание", MessageIcon::kQuestion,
                   MessageButtons::kOkCancel))
    return;
  if (!source.DeleteRecord()) ShowMessage(owner, "Запись используется в БД", "Предупреждение");
}

void FillCombo(Dialog& dialog, int combo, const std::vector<std::string>& names) {
  dialog.SetItems(combo, names);
  // Matches the source, which goes to its first group whenever a type is selected.
  dialog.Select(combo, 0);
}

void DbBrowseDlgProc(Dialog& dialog, DataList& grid, MaterialSource& source, const DbDialogs& dialogs) {
  const auto refresh = [&] {
    grid.Refresh();
    // Only these two need an existing record; adding must stay possible in an empty group.
    for (const int button : {kDbEdit, kDbDelete}) {
      if (dialog.Has(button)) dialog.Enable(button, source.Count() > 0);
    }
  };
  const auto on_change = [&](int control, std::function<void()> change) {
    // Both are copied because the handler runs after this function has returned, when its local
    // lambdas are gone.
    dialog.OnCommand(control, [change, refresh] {
      change();
      refresh();
    });
  };
  if (dialog.Has(kDbCounter)) {
    grid.SetDataListCounter([&dialog](const std::string& text) { dialog.SetText(kDbCounter, text); });
  }
  FillCombo(dialog, kTypeCombo, source.TypeNames());
  FillCombo(dialog, kGroupCombo, source.GroupNames());
  refresh();
  on_change(kTypeCombo, [&] {
    source.SelectType(dialog.Selection(kTypeCombo));
    // The new type has other groups, so the list must be read after SelectType.
    FillCombo(dialog, kGroupCombo, source.GroupNames());
  });
  on_change(kGroupCombo, [&] { source.SelectGroup(dialog.Selection(kGroupCombo)); });
  ConnectDbHelp(dialog, dialogs.help_file, dialogs.browse_help);
  if (dialogs.record == nullptr) return;
  on_change(kDbEdit, [&] { EditRecord(dialog, source, dialogs, true); });
  on_change(kDbAdd, [&] {
    EditRecord(dialog, source, dialogs, false);
    // A successful insert has moved the source to the new record. Its row is noted before the grid
    // is refreshed and then selected; after a cancel this is the old row.
    const int current = source.Position();
    grid.Refresh();
    grid.SelectRow(current);
  });
  on_change(kDbDelete, [&] { ConfirmDelete(dialog, source); });
}

}  // namespace

bool RunDbBrowseDialog(Owner owner, MaterialSource& source, const DbDialogs& dialogs) {
  Dialog dialog(owner, dialogs.browse);
  DataList grid(dialog.Area(kDbGridFrame), source);
  DbBrowseDlgProc(dialog, grid, source, dialogs);
  // OK in an empty group counts as no choice, so a caller that gets true can rely on a current
  // record.
  return dialog.Run() == kOk && source.Count() > 0;
}

}  // namespace kalvo::beam
