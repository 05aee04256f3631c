// A section reads: current=0, name0=Default Scheme, colors0=C0C0C0 800000 ..., name1=..., and so on.
#include "platform/controls/color_schemes.h"

#include <charconv>

#include "platform/system/text.h"

namespace kalvo {
namespace {

constexpr int kColorDigits = 6;

// Up to the first word that is not RRGGBB.
std::vector<Color> ParseColors(std::string_view text) {
  std::vector<Color> colors;
  for (text = Trimmed(text); !text.empty(); text = Trimmed(text.substr(kColorDigits))) {
    std::uint32_t value = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), value, 16).ptr;
    // Needs exactly six hex digits, which also keeps the substr above within the text. C0C0 stops
    // after four and C0C0C0FF after eight, so either ends the list.
    if (end - text.data() != kColorDigits) break;
    colors.push_back(Color::Rgb(value));
  }
  return colors;
}

std::string ColorsText(const std::vector<Color>& colors) {
  std::string text;
  for (const Color color : colors) text += Format("%02X%02X%02X ", color.red, color.green, color.blue);
  return std::string(Trimmed(text));
}

}  // namespace

ColorSchemeSet LoadColorSchemes(const Settings& settings, std::string_view section,
                                std::span<const SchemeColor> colors) {
  ColorSchemeSet set;
  ColorScheme standard{"Default Scheme", {}};
  for (const SchemeColor& color : colors) {
    set.labels.emplace_back(color.label);
    standard.colors.push_back(color.standard);
  }

  const int current = settings.Integer(section, "current", 0);
  for (int i = 0;; ++i) {
    ColorScheme scheme{FirstCharacters(settings.Text(section, Format("name%d", i)), kMaxSchemeNameLength),
                       ParseColors(settings.Text(section, Format("colors%d", i)))};
    if (scheme.name.empty()) break;
    // A scheme cut short by an unreadable word, or stored for another number of colours, is
    // dropped, so that the index of a label fits every scheme kept.
    if (scheme.colors.size() != colors.size()) continue;
    // `current` counts stored entries, dropped ones included: if entry 0 is dropped and current is
    // 1, the set's current becomes 0. It also stays 0 when the current entry itself is dropped or
    // missing.
    if (i == current) set.current = static_cast<int>(set.schemes.size());
    set.schemes.push_back(std::move(scheme));
  }
  if (set.schemes.empty()) set.schemes.push_back(std::move(standard));
  return set;
}

// Numbers the schemes from 0 without gaps, since loading stops at the first entry without a name.
bool SaveColorSchemes(const Settings& settings, std::string_view section, const ColorSchemeSet& set) {
  Settings::Entries entries{{"current", std::to_string(set.current)}};
  for (int i = 0; i < std::ssize(set.schemes); ++i) {
    entries.emplace_back(Format("name%d", i), set.schemes[i].name);
    entries.emplace_back(Format("colors%d", i), ColorsText(set.schemes[i].colors));
  }
  return settings.ReplaceSection(section, entries);
}

}  // namespace kalvo
