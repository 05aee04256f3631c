// The dialogs around a print job.
#pragma once

#include <functional>
#include <string>

#include "platform/graphics/print_job.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/widget.h"

namespace kalvo {

// Paper, orientation and margins.
void ShowPrinterSetup(Owner owner, Printer& printer);

// Which printer, or which PDF file; false after Cancel.
bool ChoosePrinter(Owner owner, Printer& printer);

// Prints what `pages` draws, under the abort dialog. A printer or file that cannot be opened or written
// gives a message; `pages` is not called for the first. True when the pages were handed over.
bool RunPrintJob(Owner owner, Printer& printer, const std::string& title, Orientation orientation,
                 const std::function<void(PrintJob&)>& pages, const DialogTemplate& abort_dialog);

}  // namespace kalvo
