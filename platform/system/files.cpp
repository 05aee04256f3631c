// Reading files and replacing them safely.
#include "platform/system/files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <filesystem>
#include <limits>

namespace kalvo {
namespace {

// 256 << 20 is 268435456 bytes; a file of exactly this size is still read.
constexpr qint64 kLargestFile = 256 << 20;

std::string SuiteFolder(QStandardPaths::StandardLocation location) {
  return QStandardPaths::writableLocation(location).toStdString() + "/kalvo";
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  // The tests run from left to right, so a folder or a device is turned down before it is opened,
  // and a file that is too large before any of it is read.
  if (!QFileInfo(file).isFile() || file.size() > kLargestFile || !file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  const QByteArray data = file.readAll();
  // readAll() returns what it got before an error, so only this check tells a part from the whole.
  if (file.error() != QFile::NoError) return std::nullopt;
  return data.toStdString();
}

std::optional<Bytes> ReadFile(const std::string& path) {
  const auto data = ReadTextFile(path);
  if (!data) return std::nullopt;
  return Bytes(data->begin(), data->end());
}

bool ReplaceTextFile(const std::string& path, std::string_view text) {
  // Nothing reaches the target until commit(); returning earlier discards the temporary file.
  // Empty text skips the write but is still committed, and leaves an empty file.
  QSaveFile file(QString::fromStdString(path));
  // Unbuffered, because a commit overlooks a failure to write out the buffer.
  return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
         (text.empty() || file.write(text.data(), std::ssize(text)) == std::ssize(text)) && file.commit();
}

bool ReplaceFile(const std::string& path, std::span<const std::uint8_t> data) {
  return ReplaceTextFile(path, {reinterpret_cast<const char*>(data.data()), data.size()});
}

bool FileExists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

bool CreateFolder(const std::string& path) { return QDir().mkpath(QString::fromStdString(path)); }

std::uint64_t GetFreeDiskSpace(const std::string& path) {
  std::error_code error;
  // The folder is asked, because the file itself may not exist yet.
  const auto space =
      std::filesystem::space(QFileInfo(QString::fromStdString(path)).absolutePath().toStdString(), error);
  return error ? std::numeric_limits<std::uint64_t>::max() : space.available;
}

WriteRefusal WhyNotWritten(const std::string& path) {
  std::error_code error;
  // Made absolute first, because a bare name such as "a.txt" has an empty parent path.
  const std::filesystem::path folder = std::filesystem::absolute(path, error).parent_path();
  // An error while looking at the folder also counts as no folder.
  return std::filesystem::is_directory(folder, error) ? WriteRefusal::kNotWritable : WriteRefusal::kNoFolder;
}

std::string SettingsFolder() { return SuiteFolder(QStandardPaths::GenericConfigLocation); }

std::string DataFolder() { return SuiteFolder(QStandardPaths::GenericDataLocation); }

std::string InstalledFilesFolder() {
  std::error_code error;
  // The first parent_path() drops the program's name, the second its folder: /usr/bin/app leads to
  // /usr/share/kalvo.
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/kalvo";
}

}  // namespace kalvo
