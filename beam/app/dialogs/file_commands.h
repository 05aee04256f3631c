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

// The header and the body as a save writes them; nothing when the body does not fit the format.
std::optional<Bytes> ArchiveFileBytes(const std::function<void(ByteWriter&)>& write_body);

// Writes the header and the body, asking for a name unless one is known. The path, once the file is safely
// on disk.
std::optional<std::string> SaveArchiveFile(Owner owner, const FileType& type,
                                           const std::function<void(ByteWriter&)>& write_body,
                                           const std::string& known_path = {});

// Asks for a name and hands what follows the header to `read_body`, which returns false for a damaged
// body. The path when the body was taken; every failure has been reported.
std::optional<std::string> LoadArchiveFile(Owner owner, const FileType& type,
                                           const std::function<bool(ByteReader&)>& read_body);

}  // namespace kalvo::beam
