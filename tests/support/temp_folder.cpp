// Creating and removing a test's folder.
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kalvo {

TempFolder::TempFolder()
    : path_(std::filesystem::temp_directory_path() / "kalvo-test-XXXXXX"),
      previous_folder_(std::filesystem::current_path()) {
  // mkdtemp replaces the X's within path_ itself, so Path gives usable names only from here on.
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot create " + path_);
  std::filesystem::current_path(path_);
  setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
  setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
  unsetenv("DBFPATH");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The process leaves the folder before it is removed. Errors go into `ignored`, as a destructor
  // must not throw.
  std::filesystem::current_path(previous_folder_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kalvo
