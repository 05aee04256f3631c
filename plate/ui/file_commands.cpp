/*
 * Wraps the writing and reading of an archive in file dialogs and messages. Both commands settle
 * on a path first, then do the file work, and turn a failed status into a message before they
 * return nothing. The caller therefore need not report a failure again, but cannot tell it from
 * Cancel.
 */
#include "plate/ui/file_commands.h"

#include "plate/model/plate_archive.h"
#include "platform/system/files.h"
#include "platform/ui/boxes.h"
#include "resources/sevrin/strings.h"

namespace kalvo::plate {
namespace {

constexpr FileType kArchiveType{"Kestrix archive (*.kxm)", "kxm"};

// The reason is joined straight to the path, so a caller that wants it on a line of its own puts
// the line break in front.
void ShowFileError(Owner owner, int text_id, const std::string& path, std::string_view reason = {}) {
  ShowMessage(owner, LoadString(kStrings, text_id) + path + std::string(reason),
              LoadString(kStrings, text::kErrorCaption));
}

}  // namespace

std::optional<std::string> SaveArchiveFile(Owner owner, const Drawing& drawing, const Analysis& analysis,
                                           const StoredView& view, const std::string& known_path) {
  const std::optional<std::string> path =
      known_path.empty() ? AskFileToSave(owner, kArchiveType, "Save archive file") : known_path;
  if (!path) return std::nullopt;
  // Too little space is only a warning: OK goes on to write the file, Cancel gives up before
  // anything is written.
  if (ArchiveBodySize(drawing, analysis.mesh) > GetFreeDiskSpace(*path) &&
      !MessageBoxById(owner, kStrings, text::kDiskFull, text::kWarningCaption, MessageIcon::kQuestion,
                      MessageButtons::kOkCancel)) {
    return std::nullopt;
  }
  const SaveStatus status = WriteArchiveFile(*path, drawing, analysis, view);
  if (status == SaveStatus::kSaved) return path;
  // The disk is asked for a reason only when the document itself was fit to be written.
  const int reason = status == SaveStatus::kUnfit                      ? text::kUnfitDocument
                     : WhyNotWritten(*path) == WriteRefusal::kNoFolder ? text::kNoFolder
                                                                       : text::kNotWritable;
  ShowFileError(owner, text::kCannotSave, *path, "\n" + LoadString(kStrings, reason));
  return std::nullopt;
}

std::optional<OpenedArchive> LoadArchiveFile(Owner owner) {
  const std::optional<std::string> path = AskFileToOpen(owner, kArchiveType, "Load archive file");
  if (!path) return std::nullopt;
  LoadedArchive archive = ReadArchiveFile(*path);
  switch (archive.status) {
    case ArchiveStatus::kLoaded:
      // The body is moved out, so the archive must not be used after this.
      return OpenedArchive{*path, std::move(archive.body)};
    case ArchiveStatus::kUnreadable:
      ShowFileError(owner, text::kCannotRead, *path);
      break;
    case ArchiveStatus::kInvalid:
      ShowMessage(owner, *path + " is not a valid Kestrix archive file", "Load archive file error",
                  MessageIcon::kWarning);
      break;
    case ArchiveStatus::kOpenContour:
      ShowFileError(owner, text::kOpenContour, *path);
      break;
    case ArchiveStatus::kRefused:
      ShowMessage(owner, archive.refusal + "\n" + *path, LoadString(kStrings, text::kErrorCaption));
      break;
    // A file with only a header gives nothing, and unlike the other failures it shows no message.
    case ArchiveStatus::kHeaderOnly:
      break;
  }
  return std::nullopt;
}

}  // namespace kalvo::plate
