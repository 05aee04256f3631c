/*
 * Starts a document afresh for a new kind of bearing and keeps its presence flags in step with
 * input and calculation.
 */
#include "bearing/model/document.h"

namespace kalvo::bearing {

void ResetInputs(Document& document, BearingKind kind) {
  const SupplyZone zone = document.fluid.conditions.supply_zone;
  document = Document{.kind = kind};
  document.fluid.conditions.supply_zone = zone;
}

void SetInputState(Document& document, InputEvent event) {
  document.has.geometry |= event == InputEvent::kGeometry;
  document.has.conditions |= event == InputEvent::kConditions;
  document.has.oil |= event == InputEvent::kOil;
  // Plain assignment, unlike the lines above: each event but kResults clears the flag, so old
  // results cannot pass for current ones.
  document.has.results = event == InputEvent::kResults;
}

}  // namespace kalvo::bearing
