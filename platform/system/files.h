// Whole files, and the folders where the suite keeps its own.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/system/bytes.h"

namespace kalvo {

// Nothing when the path is no regular file, cannot be read or is larger than any document (256 MiB).
std::optional<Bytes> ReadFile(const std::string& path);
std::optional<std::string> ReadTextFile(const std::string& path);

// Writes beside the target and renames: after a failure, or a crash, the old file is still whole.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::span<const std::uint8_t> data);
[[nodiscard]] bool ReplaceTextFile(const std::string& path, std::string_view text);

bool FileExists(const std::string& path);
bool CreateFolder(const std::string& path);

// The bytes free on the file system that holds, or would hold, the file. When that cannot be told the
// answer is the largest number, so that the write itself gets to report what is wrong.
std::uint64_t GetFreeDiskSpace(const std::string& path);

// Why a file could not be written, as far as its folder tells: the folder is missing, or it is there and
// the system refused the folder, the file or the space for it.
enum class WriteRefusal { kNoFolder, kNotWritable };
WriteRefusal WhyNotWritten(const std::string& path);

// $XDG_CONFIG_HOME/kalvo and $XDG_DATA_HOME/kalvo; they may not exist yet.
std::string SettingsFolder();
std::string DataFolder();
// The read-only files installed with the program: share/kalvo beside its bin folder.
std::string InstalledFilesFolder();

}  // namespace kalvo
