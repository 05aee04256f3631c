// The dialogs of point items, distributed loads and supports.
#pragma once

#include "beam/model/beam.h"
#include "platform/ui/widget.h"

namespace kalvo::beam {

// Each returns kOk, kCancel or control::kDelete, and leaves the beam to the caller. The record is good
// only after kOk, so pass a copy. One without a value (or a support without a type) counts as new and
// cannot be deleted.
int EditPointItem(Owner owner, const Beam& beam, BeamItem& item);
int EditBeamLoad(Owner owner, const Beam& beam, DistributedLoad& load);
int EditSupport(Owner owner, const Beam& beam, BeamSupport& support);

}  // namespace kalvo::beam
