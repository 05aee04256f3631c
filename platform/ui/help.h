// The help viewer. A help file is Markdown: each topic starts with "# Title {#context}" (or several,
// "{#1,2}"), the first topic is the contents, and "[text](#context)" links to a topic.
#pragma once

#include <string_view>

#include "platform/ui/widget.h"

namespace kalvo {

struct HelpFile {
  std::string_view name;  // "marvek.hlp"
  // The settings file whose [Path] Help key may name the folder; else the file is the installed one.
  std::string_view settings_file;
};

// Opens the owner's viewer, which stays open beside it. An unknown context shows the contents. A file that
// cannot be read gives a message and false.
bool ShowHelpTopic(Owner owner, const HelpFile& file, int context);

}  // namespace kalvo
