// Saving and loading beam archives and section files: the file dialogs and the messages.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/system/bytes.h"
#include "platform/ui/boxes.h"

namespace kalvo::beam {

inline constexpr FileType kBeamArchiveType{"Marvek archive (*.mvs)", "mvs"};
inline constexpr FileType kSectionFileType{"Marvek Cross Section (*.mvc)", "mvc"};

// Asks for a name and writes the header and the body. The path, once the file is safely on disk.
std::optional<std::string> SaveArchiveFile(Owner owner, const FileType& type,
                                           const std::function<void(ByteWriter&)>& write_body);

// Asks for a name and hands what follows the header to `read_body`, which returns false for a damaged
// body. True when the body was taken; every failure has been reported.
bool LoadArchiveFile(Owner owner, const FileType& type, const std::function<bool(ByteReader&)>& read_body);

}  // namespace kalvo::beam
