// The standard boxes: messages, file names and colours.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/types.h"
#include "platform/system/string_table.h"
#include "platform/ui/widget.h"

namespace kalvo {

enum class MessageIcon { kNone, kQuestion, kWarning, kError };
enum class MessageButtons { kOk, kOkCancel, kYesNo };

// Both return true for OK or Yes.
bool ShowMessage(Owner owner, std::string_view text, std::string_view caption,
                 MessageIcon icon = MessageIcon::kError, MessageButtons buttons = MessageButtons::kOk);
bool MessageBoxById(Owner owner, StringTable strings, int text_id, int caption_id,
                    MessageIcon icon = MessageIcon::kError, MessageButtons buttons = MessageButtons::kOk);

enum class Answer { kYes, kNo, kCancel };

// A question with Yes, No and Cancel; closing the box is Cancel.
Answer AskYesNoCancel(Owner owner, std::string_view text, std::string_view caption);

struct FileType {
  std::string_view description;  // "Marvek archive (*.mvs)"
  std::string_view extension;    // "mvs"; added to a name that is typed without one.
};

// A full path, or nothing after Cancel. The first wants an existing file; the second asks before one is
// replaced. An empty caption gives the usual one.
std::optional<std::string> AskFileToOpen(Owner owner, const FileType& type, std::string_view caption = {},
                                         const std::string& initial_path = {});
std::optional<std::string> AskFileToSave(Owner owner, const FileType& type, std::string_view caption = {},
                                         const std::string& initial_path = {});

std::optional<Color> AskColor(Owner owner, Color initial);

}  // namespace kalvo
