// The .lbk archive: "LB", a word of flags for the sections present, the kind of bearing, and the sections
// geometry, conditions, oil and results.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "bearing/model/document.h"
#include "platform/system/bytes.h"

namespace kalvo::bearing {

// The document must have a kind.
Bytes WriteBearingArchive(const Document& document);

// kRefused: the bytes are sound, but an input lies where its dialog would not accept it.
enum class ReadStatus { kRead, kForeign, kDamaged, kRefused };

// Replaces `document` only when the whole archive is sound: every input lies where its dialog would accept
// it, and results come with the whole input. Stored results that are not finite are left out; the critical
// film, which is not stored, is recomputed. For kRefused, `refusal` gets the value, as the file holds it,
// and what its field takes.
ReadStatus ReadBearingArchive(std::span<const std::uint8_t> data, Document& document,
                              std::string* refusal = nullptr);

}  // namespace kalvo::bearing
