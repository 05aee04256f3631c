// The records "R0" to "RG" of a beam archive: the results of the last calculation.
#pragma once

#include <string_view>

#include "beam/calc/results.h"
#include "platform/system/bytes.h"

namespace kalvo::beam {

// Every record with its tag. The two axial diagrams have none.
void WriteResultBlocks(ByteWriter& out, const BeamResults& results);

// The payload of one record; reads nothing for a tag that is no result's. Blocks are cut or padded to
// the sizes of their arrays, and counts are brought within them.
void ReadResultBlock(ByteReader& in, std::string_view tag, BeamResults& results);

}  // namespace kalvo::beam
