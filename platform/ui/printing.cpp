// Choosing a printer, and a job under its abort dialog.
#include "platform/ui/printing.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

#include "platform/graphics/native_printer.h"
#include "platform/ui/boxes.h"
#include "platform/ui/dialog.h"
#include "platform/ui/native.h"

namespace kalvo {

// Opens the toolkit's page and print dialogs on the printer's own device, and prints under an
// abort dialog. The pages are drawn on the calling thread, so the abort button works only because
// the job's callback processes waiting events and then tells whether to go on.
void ShowPrinterSetup(Owner owner, Printer& printer) {
  QPageSetupDialog dialog(&printer.Device().printer, TopLevel(owner));
  // This dialog passes its settings to the printer only at the end of its own loop.
  NativeApplication& application = NativeApplication::Get();
  if (application.wait_for_user) {
    application.RunModal(dialog);
  } else {
    dialog.exec();
  }
}

bool ChoosePrinter(Owner owner, Printer& printer) {
  QPrintDialog dialog(&printer.Device().printer, TopLevel(owner));
  dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintCollateCopies |
                    QPrintDialog::PrintShowPageSize);
  NativeApplication::Get().RunModal(dialog);
  return dialog.result() == QDialog::Accepted;
}

bool RunPrintJob(Owner owner, Printer& printer, const std::string& title, Orientation orientation,
                 const std::function<void(PrintJob&)>& pages, const DialogTemplate& abort_dialog) {
  Dialog dialog(owner, abort_dialog);
  bool cancelled = false;
  dialog.OnCommand(kCancel, [&] { cancelled = true; });
  // The callback refers to `cancelled`, which is declared earlier and so outlives the job.
  PrintJob job(printer, title, orientation, [&] {
    QApplication::processEvents();
    return !cancelled;
  });
  if (job.Ok()) {
    // Modality must be set before the dialog is shown; it keeps other windows from taking commands
    // while events are processed in mid-job.
    dialog.Native().widget->setWindowModality(Qt::ApplicationModal);
    dialog.Show();
    pages(job);
    job.Finish();
    dialog.Hide();
  }
  // A job that was aborted ends without a message.
  if (!job.Ok() && !job.Aborted()) {
    ShowMessage(owner, "Не удалось напечатать: принтер или файл недоступен", abort_dialog.caption);
  }
  return job.Ok();
}

}  // namespace kalvo
