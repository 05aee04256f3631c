// Reading and rewriting settings files line by line.
#include "platform/system/settings.h"

#include <algorithm>
#include <sstream>

#include "platform/system/files.h"
#include "platform/system/text.h"

namespace kalvo {
namespace {

using Lines = std::vector<std::string>;
using LineRange = std::ranges::subrange<Lines::iterator>;

Lines ReadLines(const std::string& path) {
  // A missing file reads as no lines, so every lookup falls back and a write starts a new file.
  std::istringstream stream(ReadTextFile(path).value_or(""));
  Lines lines;
  // Trimming lets an indented heading be recognised by its first character. Update() writes these
  // lines back, so the indentation is lost from the file.
  for (std::string line; std::getline(stream, line);) lines.emplace_back(Trimmed(line));
  return lines;
}

// The lines under the section's heading; a missing section is added.
LineRange SectionLines(Lines& lines, std::string_view section) {
  const std::string heading = "[" + std::string(section) + "]";
  // Headings match without regard to case; the file's own spelling stays.
  auto first = std::ranges::find(lines, ToLower(heading), ToLower);
  if (first == lines.end()) first = lines.insert(lines.end(), heading);
  ++first;
  // The section ends before the next line that starts with '[', or at the end of the file. Adding
  // lines can invalidate the range returned.
  return {first, std::find_if(first, lines.end(), [](const auto& line) { return line.starts_with('['); })};
}

Lines::iterator FindKey(LineRange lines, std::string_view key) {
  // Lines without '=' never match, and of duplicate keys the first one counts.
  return std::ranges::find_if(lines, [wanted = ToLower(key)](std::string_view line) {
    const std::size_t equals = line.find('=');
    return equals != std::string_view::npos && ToLower(Trimmed(line.substr(0, equals))) == wanted;
  });
}

}  // namespace

std::string Settings::Path() const { return SettingsFolder() + "/" + file_name_; }

std::string Settings::Text(std::string_view section, std::string_view key, std::string_view fallback) const {
  Lines lines = ReadLines(Path());
  // A missing section is added to the local copy only; the file does not change.
  const LineRange range = SectionLines(lines, section);
  const auto line = FindKey(range, key);
  if (line == range.end()) return std::string(fallback);
  // The value starts after the first '=', so "a=b=c" gives "b=c" for the key a.
  return std::string(Trimmed(line->substr(line->find('=') + 1)));
}

double Settings::Number(std::string_view section, std::string_view key, double fallback) const {
  return ParseNumber(Text(section, key)).value_or(fallback);
}

int Settings::Integer(std::string_view section, std::string_view key, int fallback) const {
  return ParseInteger(Text(section, key)).value_or(fallback);
}

bool Settings::Write(std::string_view section, const Entries& entries) const {
  return Update(section, entries, true);
}

bool Settings::ReplaceSection(std::string_view section, const Entries& entries) const {
  return Update(section, entries, false);
}

bool Settings::Update(std::string_view section, const Entries& entries, bool keep_others) const {
  Lines lines = ReadLines(Path());
  if (!keep_others) {
    const LineRange range = SectionLines(lines, section);
    // The heading lies outside the range and survives, so the section keeps its place in the file.
    lines.erase(range.begin(), range.end());
  }
  for (const auto& [key, value] : entries) {
    std::string entry = key + "=" + value;
    // A line break would split the entry, and its second half would be read as a line of its own.
    std::ranges::replace(entry, '\n', ' ');
    // Looked up anew for each entry, because the insertion below invalidates iterators into the
    // lines.
    const LineRange range = SectionLines(lines, section);
    if (const auto line = FindKey(range, key); line != range.end()) {
      *line = entry;
    } else {
      // For a key not found, line is the end of the range, so the entry goes in just before the
      // next heading.
      lines.insert(line, entry);
    }
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  // The folder comes first, since the replacement file is written inside it.
  return CreateFolder(SettingsFolder()) && ReplaceTextFile(Path(), text);
}

}  // namespace kalvo
