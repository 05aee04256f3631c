// A bearing archive as the bearing program takes it: read, shown in the main window's panels and the oil
// graph, and, where its input is complete, calculated and shown again.
#include <cstdint>
#include <cstdlib>

#include "bearing/calc/calculation.h"
#include "bearing/model/archive.h"
#include "bearing/model/input_checks.h"
#include "bearing/model/listing.h"
#include "bearing/ui/graph_painter.h"
#include "bearing/ui/panels.h"
#include "platform/graphics/image.h"
#include "tests/fuzz/offscreen.h"

namespace kalvo::bearing {
namespace {

// A figure that is not finite must never reach the engineer.
void CheckShown(const Listing& rows) {
  for (const ListingRow& row : rows) {
    for (const char* word : {"nan", "inf"}) {
      if (row.value.find(word) != std::string::npos) std::abort();
    }
  }
}

void Show(const Document& document) {
  const Size client{320, 240};
  Image image(client);
  Canvas canvas = image.GetCanvas();
  DrawPanels(canvas, client, document);
  if (!document.HasKind()) return;
  CheckShown(ListGeometry(document));
  CheckShown(ListConditions(document));
  CheckShown(ListOil(document.oil));
  if (document.has.results) CheckShown(ListResults(document));
  const OilCurve curve(document.oil);
  const PlotView view;
  DrawViscosityPlane(canvas, client, view, {}, curve, 4);
}

void Run(std::span<const std::uint8_t> bytes) {
  Document document;
  if (ReadBearingArchive(bytes, document) != ReadStatus::kRead) return;
  // What a dialog would refuse must not come in through a file either.
  if (CheckDocumentInput(document)) std::abort();
  Show(document);
  if (!document.CanCalculate()) return;
  RandomSequence random(1, 2);
  Progress progress;
  Calculate(document, random, progress);
  Show(document);
}

}  // namespace
}  // namespace kalvo::bearing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kalvo::StartOffscreenApplication();
  kalvo::bearing::Run({data, size});
  return 0;
}
