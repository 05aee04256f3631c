// The built-in palettes of the beam editor.
#include "beam/model/beam_palette.h"

#include <array>

namespace kalvo::beam {
namespace {

constexpr Color kRed = Color::Rgb(0xFF0000);
constexpr Color kMaroon = Color::Rgb(0x800000);
constexpr Color kCyan = Color::Rgb(0x00FFFF);
constexpr Color kTeal = Color::Rgb(0x008080);
constexpr Color kMagenta = Color::Rgb(0xFF00FF);
constexpr Color kPurple = Color::Rgb(0x800080);

// Values follow the member order of BeamPalette. Each row's leading number equals its place in the
// array, because BuiltInBeamPalette uses the number as an index; inserting or moving a row means
// renumbering.
constexpr std::array<BeamPalette, kBuiltInPaletteCount> kPalettes{{
    {0, kLightGray, kMaroon, kBlack, kLightGray, kWhite, kBlack, kRed, kCyan, kRed, kPurple},
    {1, kWhite, kMaroon, kBlack, kLightGray, kLightGray, kBlack, kRed, kMagenta, kRed, kPurple},
    {2, kBlack, kRed, kWhite, kLightGray, kLightGray, kWhite, kRed, kTeal, kRed, kMagenta},
    {3, kWhite, kRed, kBlack, kWhite, kWhite, kBlack, kDarkGray, kMagenta, kRed, kPurple},
}};

}  // namespace

BeamPalette BuiltInBeamPalette(int number) {
  // Both bounds are tested before indexing, so -1 or 4 yields row 0 and 3 the last row.
  return kPalettes[number >= 0 && number < kBuiltInPaletteCount ? number : 0];
}

}  // namespace kalvo::beam
