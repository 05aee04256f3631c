// Choosing a printer, and a job under its abort dialog.
#include "platform/ui/printing.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QScreen>

#include "platform/graphics/native_printer.h"
#include "platform/ui/boxes.h"
#include "platform/ui/dialog.h"
#include "platform/ui/native.h"

namespace kalvo {
namespace {

// The toolkit's page preview draws its sample text in the application's font shrunk by its size in points,
// which the suite's font, set in pixels, does not have: the sample then filled the little page in full size.
// While a printer dialog is open, the same font is given in points.
class FontInPoints {
 public:
  FontInPoints() : pixels_(QApplication::font()) {
    if (pixels_.pixelSize() <= 0) return;
    QFont points = pixels_;
    points.setPointSizeF(pixels_.pixelSize() * 72.0 / QApplication::primaryScreen()->logicalDotsPerInchY());
    QApplication::setFont(points);
  }
  ~FontInPoints() { QApplication::setFont(pixels_); }
  FontInPoints(const FontInPoints&) = delete;
  FontInPoints& operator=(const FontInPoints&) = delete;

 private:
  QFont pixels_;
};

}  // namespace

void ShowPrinterSetup(Owner owner, Printer& printer) {
  const FontInPoints font;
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
  const FontInPoints font;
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
  PrintJob job(printer, title, orientation, [&] {
    QApplication::processEvents();
    return !cancelled;
  });
  if (job.Ok()) {
    dialog.Native().widget->setWindowModality(Qt::ApplicationModal);
    dialog.Show();
    pages(job);
    job.Finish();
    dialog.Hide();
  }
  if (!job.Ok() && !job.Aborted()) {
    ShowMessage(owner, "Не удалось напечатать: принтер или файл недоступен", abort_dialog.caption);
  }
  return job.Ok();
}

}  // namespace kalvo
