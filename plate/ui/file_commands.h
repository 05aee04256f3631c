// Asking for an archive file, saving or reading it, and telling the user what went wrong.
#pragma once

#include <optional>
#include <string>

#include "core/analysis/archive/archive_body.h"
#include "platform/ui/widget.h"

namespace kalvo::plate {

// The path that was written; nothing after Cancel or a failure. Without a path it asks for one.
std::optional<std::string> SaveArchiveFile(Owner owner, const Drawing& drawing, const Analysis& analysis,
                                           const StoredView& view, const std::string& known_path = {});

struct OpenedArchive {
  std::string path;
  ArchiveBody body;
};

// Nothing after Cancel or a failure, and for a file that holds only a header.
std::optional<OpenedArchive> LoadArchiveFile(Owner owner);

}  // namespace kalvo::plate
