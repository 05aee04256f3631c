// A program's texts by number.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kalvo {

struct StringEntry {
  int id;
  std::string_view text;
};

// A view of a constant array of entries.
using StringTable = std::span<const StringEntry>;

// Empty for a number that the table lacks.
inline std::string LoadString(StringTable table, int id) {
  for (const StringEntry& entry : table) {
    if (entry.id == id) return std::string(entry.text);
  }
  return {};
}

}  // namespace kalvo
