// The plate program's archive file: its header around the body that the analysis writes and reads.
#pragma once

#include <optional>
#include <string>

#include "core/analysis/archive/archive_body.h"

namespace kalvo::plate {

enum class SaveStatus { kSaved, kUnfit, kNotWritten };

// The whole file as a save would write it; nothing when the document does not fit the format.
std::optional<Bytes> ArchiveFileBytes(const Drawing& drawing, const Analysis& analysis,
                                      const StoredView& view);

// kUnfit when the document does not fit the format, kNotWritten when the file cannot be written; an old
// file then stays.
[[nodiscard]] SaveStatus WriteArchiveFile(const std::string& path, const Drawing& drawing,
                                          const Analysis& analysis, const StoredView& view);

enum class ArchiveStatus { kLoaded, kHeaderOnly, kUnreadable, kInvalid, kOpenContour, kRefused };

struct LoadedArchive {
  ArchiveStatus status = ArchiveStatus::kInvalid;
  ArchiveBody body = {};     // only with kLoaded
  std::string refusal = {};  // with kRefused: the value that no dialog takes, and what is allowed
};

LoadedArchive ReadArchiveFile(const std::string& path);

}  // namespace kalvo::plate
