/*
 * Writes a document to an archive file and reads one back. Both functions return the path on
 * success and nothing otherwise; a missing path ends them without a message. Saving tests the
 * kind, the inputs, the path and the disk space in that order, and touches the file after all four
 * have passed.
 */
#include "bearing/ui/file_commands.h"

#include "bearing/model/archive.h"
#include "platform/system/files.h"
#include "platform/ui/application.h"
#include "platform/ui/boxes.h"
#include "resources/lisbrok/strings.h"

namespace kalvo::bearing {
namespace {

constexpr FileType kArchiveType{"Lisbrok archive (*.lbk)", "lbk"};

void Warn(Owner owner, const std::string& text, Str caption) {
  ShowMessage(owner, text, Text(caption), MessageIcon::kWarning);
}

}  // namespace

std::optional<std::string> SaveBearingArchive(Owner owner, const Document& document,
                                              const std::string& known_path) {
  // Warn returns nothing, so the comma operator runs it and then supplies the empty result.
  if (!document.HasKind()) return Warn(owner, Text(Str::kNoKindText), Str::kNoKindCaption), std::nullopt;
  if (!document.has.geometry || !document.has.conditions)
    return Warn(owner, Text(Str::kNoInputText), Str::kNoInputCaption), std::nullopt;
  const auto path =
      known_path.empty() ? AskFileToSave(owner, kArchiveType, Text(Str::kSaveTitle)) : known_path;
  if (!path) return std::nullopt;
  const Bytes archive = WriteBearingArchive(document);
  // The archive is built before this test because its size is what the free space must cover.
  if (GetFreeDiskSpace(*path) < archive.size())
    return Warn(owner, Text(Str::kDiskFull), Str::kDiskFailureCaption), std::nullopt;
  if (ReplaceFile(*path, archive)) return path;
  Warn(owner, Text(Str::kCannotWrite) + *path, Str::kDiskFailureCaption);
  return std::nullopt;
}

std::optional<std::string> LoadBearingArchive(Owner owner, Document& document) {
  const auto path = AskFileToOpen(owner, kArchiveType, Text(Str::kOpenTitle));
  if (!path) return std::nullopt;
  std::string refusal;
  // A file that cannot be read goes on as empty bytes, so the reader's status picks the message
  // for that case too.
  const ReadStatus status = ReadBearingArchive(ReadFile(*path).value_or(Bytes{}), document, &refusal);
  if (status == ReadStatus::kRead) return path;
  if (status == ReadStatus::kRefused) {
    Warn(owner, refusal + "\n" + *path, Str::kLoadErrorCaption);
  } else {
    Warn(owner, *path + Text(status == ReadStatus::kForeign ? Str::kNotOurFile : Str::kDamagedFile),
         Str::kLoadErrorCaption);
  }
  Beep();
  return std::nullopt;
}

}  // namespace kalvo::bearing
