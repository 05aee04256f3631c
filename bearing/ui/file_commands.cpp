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

void SaveBearingArchive(Owner owner, const Document& document) {
  if (!document.HasKind()) return Warn(owner, Text(Str::kNoKindText), Str::kNoKindCaption);
  if (!document.has.geometry || !document.has.conditions)
    return Warn(owner, Text(Str::kNoInputText), Str::kNoInputCaption);
  const auto path = AskFileToSave(owner, kArchiveType, Text(Str::kSaveTitle));
  if (!path) return;
  const Bytes archive = WriteBearingArchive(document);
  if (GetFreeDiskSpace(*path) < archive.size())
    return Warn(owner, Text(Str::kDiskFull), Str::kDiskFailureCaption);
  if (!ReplaceFile(*path, archive)) Warn(owner, Text(Str::kCannotWrite) + *path, Str::kDiskFailureCaption);
}

void LoadBearingArchive(Owner owner, Document& document) {
  const auto path = AskFileToOpen(owner, kArchiveType, Text(Str::kOpenTitle));
  if (!path) return;
  std::string refusal;
  const ReadStatus status = ReadBearingArchive(ReadFile(*path).value_or(Bytes{}), document, &refusal);
  if (status == ReadStatus::kRead) return;
  if (status == ReadStatus::kRefused) {
    Warn(owner, refusal + "\n" + *path, Str::kLoadErrorCaption);
  } else {
    Warn(owner, *path + Text(status == ReadStatus::kForeign ? Str::kNotOurFile : Str::kDamagedFile),
         Str::kLoadErrorCaption);
  }
  Beep();
}

}  // namespace kalvo::bearing
