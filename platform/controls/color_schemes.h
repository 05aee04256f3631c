// Named sets of colours, kept in a section of a settings file.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/types.h"
#include "platform/system/settings.h"

namespace kalvo {

inline constexpr int kMaxSchemeNameLength = 29;

// One colour of every scheme: what it is called, and its value in the built-in scheme.
struct SchemeColor {
  std::string_view label;
  Color standard;
};

struct ColorScheme {
  std::string name;
  std::vector<Color> colors;  // in the order of the labels

  bool operator==(const ColorScheme&) const = default;
};

// Never without a scheme.
struct ColorSchemeSet {
  std::vector<std::string> labels;
  std::vector<ColorScheme> schemes;
  int current = 0;

  const ColorScheme& Current() const { return schemes.at(current); }
  ColorScheme& Current() { return schemes.at(current); }
  bool operator==(const ColorSchemeSet&) const = default;
};

// The stored schemes that have a colour for every label; the built-in "Default Scheme" when there is none.
ColorSchemeSet LoadColorSchemes(const Settings& settings, std::string_view section,
                                std::span<const SchemeColor> colors);

bool SaveColorSchemes(const Settings& settings, std::string_view section, const ColorSchemeSet& set);

}  // namespace kalvo
