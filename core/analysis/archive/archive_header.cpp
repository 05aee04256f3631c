// Writing and checking the header.
#include "core/analysis/archive/archive_header.h"

namespace kalvo {
namespace {

constexpr int kVersion = 1;
constexpr int kLastWord = 3;  // no reader checks it

}  // namespace

void WriteArchiveHeader(ByteWriter& out, std::string_view magic, std::optional<int> task_type) {
  out.Magic(magic);
  out.S16(kVersion);
  if (task_type) out.S16(*task_type);
  out.S16(kLastWord);
}

bool ReadArchiveHeader(ByteReader& in, std::string_view magic, int* task_type) {
  int version = 0;
  in.Magic(magic);
  in.S16(version);
  if (task_type) in.S16(*task_type);
  in.Zeros(2);
  return in.Require(version == kVersion);
}

}  // namespace kalvo
