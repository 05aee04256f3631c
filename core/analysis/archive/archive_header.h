// The first bytes of the files of the plate and beam programs: a signature and the format's version.
#pragma once

#include <optional>
#include <string_view>

#include "platform/system/bytes.h"

namespace kalvo {

inline constexpr std::string_view kPlateMagic = "KXDF";
inline constexpr std::string_view kBeamMagic = "MRVF";

// The task type of a plate archive that has no body.
inline constexpr int kHeaderOnlyTask = 7;

// Only the plate program's header has a task type.
void WriteArchiveHeader(ByteWriter& out, std::string_view magic, std::optional<int> task_type = {});

// False for a short header, another signature or another version. Pass `task_type` for a header that has one.
bool ReadArchiveHeader(ByteReader& in, std::string_view magic, int* task_type = nullptr);

}  // namespace kalvo
