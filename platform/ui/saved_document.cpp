// The question before unsaved work is dropped.
#include "platform/ui/saved_document.h"

#include "platform/ui/boxes.h"

namespace kalvo {

// Turns the answer to the question into a verdict. After Yes the result of `save` is passed on, so
// a failed save keeps the document open.
bool MayDropDocument(Owner owner, bool changed, std::string_view question, std::string_view caption,
                     const std::function<bool()>& save) {
  if (!changed) return true;
  switch (AskYesNoCancel(owner, question, caption)) {
    case Answer::kYes:
      return save();
    case Answer::kNo:
      return true;
    case Answer::kCancel:
      break;
  }
  return false;
}

}  // namespace kalvo
