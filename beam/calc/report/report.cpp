/*
 * The parts are laid out one after another on a single ReportPage, whose cursor carries over from
 * part to part, so the order of these calls is the order on paper. The scheme opens the job on a
 * landscape sheet.
 */
#include "beam/calc/report/report.h"

#include "beam/calc/report/report_tables.h"
#include "beam/calc/report/scheme_page.h"
#include "beam/calc/report/section_pages.h"
#include "platform/ui/printing.h"
#include "resources/marvek/result_dialogs.h"

namespace kalvo::beam {

void PrintBeamReport(Owner owner, Printer& printer, const Beam& beam, const BeamResults& results,
                     const BeamPalette& palette) {
  // An undefined beam returns before the printer is asked for, because || stops at the first true
  // operand.
  if (!BeamIsDefined(beam) || !ChoosePrinter(owner, printer)) return;
  const auto pages = [&](PrintJob& job) {
    ReportPage page(job);
    PrintBeamScheme(page, beam, palette);
    PrintSegmentStressPages(page, beam, results.statics);
    PrintLoadTables(page, beam);
    PrintReactionsSection(page, results.statics);
    PrintFrequencyTables(page, results.vibrations);
  };
  RunPrintJob(owner, printer, "Kalvo Marvek Print Output", Orientation::kLandscape, pages,
              PrintCancelTemplate());
}

}  // namespace kalvo::beam
