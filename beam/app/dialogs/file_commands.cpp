// The steps that both kinds of file go through.
#include "beam/app/dialogs/file_commands.h"

#include "beam/app/dialogs/messages.h"
#include "core/analysis/archive/archive_header.h"
#include "platform/system/files.h"
#include "resources/marvek/strings.h"

namespace kalvo::beam {
namespace {

// Takes a document between memory and disk and reports what goes wrong on the way. Saving settles
// the path, builds the whole file in memory, checks the disk space and only then replaces the
// file. Loading asks for a path, reads the file whole, checks the header and hands the rest to the
// caller's function. Both return the path on success, and nothing after a cancelled question or a
// reported failure.
void ShowFileError(Owner owner, int text_id, const std::string& path, std::string_view reason = {}) {
  ShowError(owner, MarvekString(text_id) + "\n" + path + std::string(reason));
}

}  // namespace

std::optional<Bytes> ArchiveFileBytes(const std::function<void(ByteWriter&)>& write_body) {
  ByteWriter out;
  WriteArchiveHeader(out, kBeamMagic);
  write_body(out);
  if (!out.Ok()) return std::nullopt;
  return out.Data();
}

std::optional<std::string> SaveArchiveFile(Owner owner, const FileType& type,
                                           const std::function<void(ByteWriter&)>& write_body,
                                           const std::string& known_path) {
  const std::optional<std::string> path =
      known_path.empty() ? AskFileToSave(owner, type, "Save archive file") : known_path;
  if (!path) return std::nullopt;
  const std::optional<Bytes> bytes = ArchiveFileBytes(write_body);
  // The comparison is strict: 5000 bytes with 5000 free go ahead. With 4999 free the user is asked
  // and may still go on; Cancel ends the save with no further message.
  if (bytes && GetFreeDiskSpace(*path) < bytes->size() &&
      !MessageBoxById(owner, kMarvekStrings, text::kDiskFull, text::kWarningCaption, MessageIcon::kQuestion,
                      MessageButtons::kOkCancel)) {
    return std::nullopt;
  }
  if (bytes && ReplaceFile(*path, *bytes)) return path;
  // Missing bytes come first: no write was tried then, so the disk is not asked for a reason.
  const int reason = !bytes                                            ? text::kUnfitDocument
                     : WhyNotWritten(*path) == WriteRefusal::kNoFolder ? text::kNoFolder
                                                                       : text::kNotWritable;
  ShowFileError(owner, text::kCannotWrite, *path, "\n" + MarvekString(reason));
  return std::nullopt;
}

std::optional<std::string> LoadArchiveFile(Owner owner, const FileType& type,
                                           const std::function<bool(ByteReader&)>& read_body) {
  const std::optional<std::string> path = AskFileToOpen(owner, type, "Load archive file");
  if (!path) return std::nullopt;
  const std::optional<Bytes> data = ReadFile(*path);
  if (!data) {
    ShowFileError(owner, text::kCannotRead, *path);
    return std::nullopt;
  }
  ByteReader in(*data);
  // Also takes the reader past the header, to where `read_body` has to start.
  if (!ReadArchiveHeader(in, kBeamMagic)) {
    ShowMessage(owner, *path + " is not a valid Marvek archive file", "Load archive file error",
                MessageIcon::kWarning);
    return std::nullopt;
  }
  if (read_body(in)) return path;
  // Sound bytes with a value that the dialogs do not take are no damage, and the user is told which.
  if (!in.Refusal().empty()) {
    ShowError(owner, in.Refusal() + "\n" + *path);
  } else {
    ShowFileError(owner, text::kDamagedFile, *path);
  }
  return std::nullopt;
}

}  // namespace kalvo::beam
