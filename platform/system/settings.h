// A program's settings file: [sections] of key=value lines, under the suite's settings folder.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvo {

// Every read looks at the file as it is now and every write replaces it at once, keeping the lines that
// it does not concern. Sections and keys are found without regard to case.
class Settings {
 public:
  using Entries = std::vector<std::pair<std::string, std::string>>;

  // A bare name such as "marvek.ini".
  explicit Settings(std::string_view file_name) : file_name_(file_name) {}

  // The fallback stands for a missing key and, in the last two, for a value that is not such a number.
  std::string Text(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
  double Number(std::string_view section, std::string_view key, double fallback) const;
  int Integer(std::string_view section, std::string_view key, int fallback) const;

  // Adds or changes keys; false when the file could not be written.
  bool Write(std::string_view section, const Entries& entries) const;
  // As Write, dropping whatever else the section held.
  bool ReplaceSection(std::string_view section, const Entries& entries) const;

 private:
  std::string Path() const;
  bool Update(std::string_view section, const Entries& entries, bool keep_others) const;

  std::string file_name_;
};

}  // namespace kalvo
