// What the open document's file holds, so that a command that drops the document can ask to save it first.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/bytes.h"
#include "platform/ui/widget.h"

namespace kalvo {

// The bytes are those that a save wrote or a load took, as the program's own writer gives them, or those
// that a new document would write; the name is empty for a document that has no file. Nothing stands for a
// document that the writer cannot write.
class SavedDocument {
 public:
  void Remember(std::string path, std::optional<Bytes> bytes) {
    path_ = std::move(path);
    bytes_ = std::move(bytes);
  }
  const std::string& path() const { return path_; }
  // Whether a save would now write just what the file holds.
  bool Holds(const std::optional<Bytes>& bytes) const { return bytes && bytes_ && *bytes == *bytes_; }

 private:
  std::string path_;
  std::optional<Bytes> bytes_;
};

// Before a command that drops the open document; true when the command may go on. An unchanged document
// goes without a word. A changed one gets `question` with Yes, No and Cancel: No goes on, Cancel stops, and
// Yes goes on once `save` has saved (it returns false after a failure or a Cancel of its own).
bool MayDropDocument(Owner owner, bool changed, std::string_view question, std::string_view caption,
                     const std::function<bool()>& save);

}  // namespace kalvo
