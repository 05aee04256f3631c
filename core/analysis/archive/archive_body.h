// The plate archive after its header: the drawing, its loads, the parameters and the last results.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/analysis/archive/parameter_blocks.h"
#include "core/analysis/task/analysis.h"
#include "platform/system/bytes.h"

namespace kalvo {

struct ArchiveBody {
  Drawing drawing;
  Analysis analysis;
  StoredView view;
};

// False when the format cannot hold the document.
[[nodiscard]] bool WriteArchiveBody(ByteWriter& out, const Drawing& drawing, const Analysis& analysis,
                                    const StoredView& view);

enum class BodyFault {
  kDamaged,      // short, or with a count, index, kind or value that the program would not make
  kOpenContour,  // a contour whose pieces do not join end to end into a closed chain
  kRefused,      // sound, but with a value that the dialogs do not take
};

struct ReadBody {
  std::optional<ArchiveBody> body;
  BodyFault fault = BodyFault::kDamaged;  // when there is no body
  std::string refusal = {};               // with kRefused: which value, and what is allowed
};

// For the task type of the header. No body when that is unknown or the body is refused. Stored results that
// are not finite are left out.
ReadBody ReadArchiveBody(ByteReader& in, int task_type);

// An estimate for the free-space check: the entities and the mesh.
std::uint64_t ArchiveBodySize(const Drawing& drawing, const Mesh& mesh);

}  // namespace kalvo
