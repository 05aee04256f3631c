// A folder that lives as long as one test.
#pragma once

#include <string>
#include <string_view>

namespace kalvo {

// While it lives it is the current folder and holds the settings and data folders.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
  std::string previous_folder_;
};

}  // namespace kalvo
