// The beam program's settings and help files.
#pragma once

#include "platform/ui/help.h"

namespace kalvo::beam {

inline constexpr std::string_view kMarvekSettingsFile = "marvek.ini";
inline constexpr HelpFile kMarvekHelpFile{"marvek.hlp", kMarvekSettingsFile};

}  // namespace kalvo::beam
