/*
 * Saves and loads the plate archive, a header with the plate magic and the task type followed by
 * the analysis body. A save builds the bytes in memory before it turns to the file. A load reads
 * the header first, because the body reader needs its task type, and every failure on the way
 * becomes a status.
 */
#include "plate/model/plate_archive.h"

#include "core/analysis/archive/archive_header.h"
#include "platform/system/files.h"

namespace kalvo::plate {

std::optional<Bytes> ArchiveFileBytes(const Drawing& drawing, const Analysis& analysis,
                                      const StoredView& view) {
  ByteWriter out;
  WriteArchiveHeader(out, kPlateMagic, static_cast<int>(analysis.task));
  if (!WriteArchiveBody(out, drawing, analysis, view)) return std::nullopt;
  return out.Data();
}

SaveStatus WriteArchiveFile(const std::string& path, const Drawing& drawing, const Analysis& analysis,
                            const StoredView& view) {
  const std::optional<Bytes> bytes = ArchiveFileBytes(drawing, analysis, view);
  // The document is judged before ReplaceFile is called, so an unfit one leaves the path alone.
  if (!bytes) return SaveStatus::kUnfit;
  return ReplaceFile(path, *bytes) ? SaveStatus::kSaved : SaveStatus::kNotWritten;
}

LoadedArchive ReadArchiveFile(const std::string& path) {
  const std::optional<Bytes> bytes = ReadFile(path);
  if (!bytes) return {ArchiveStatus::kUnreadable};

  ByteReader in(*bytes);
  int task_type = 0;
  if (!ReadArchiveHeader(in, kPlateMagic, &task_type)) return {ArchiveStatus::kInvalid};
  if (task_type == kHeaderOnlyTask) return {ArchiveStatus::kHeaderOnly};

  ReadBody read = ReadArchiveBody(in, task_type);
  if (read.body) return {ArchiveStatus::kLoaded, std::move(*read.body)};
  switch (read.fault) {
    case BodyFault::kOpenContour:
      return {ArchiveStatus::kOpenContour};
    case BodyFault::kRefused:
      return {.status = ArchiveStatus::kRefused, .refusal = std::move(read.refusal)};
    case BodyFault::kDamaged:
      // A damaged body ends with the same status as a bad header.
      break;
  }
  return {ArchiveStatus::kInvalid};
}

}  // namespace kalvo::plate
