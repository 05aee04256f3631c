// Points, rectangles and colours of a drawing surface.
#pragma once

#include <algorithm>
#include <cstdint>

namespace kalvo {

struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

// The right and bottom edges lie just outside. Drawing operations take the corners in any order.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static Rect At(Point corner, Size size) {
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
  }

  bool operator==(const Rect&) const = default;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  Point Center() const { return {left + Width() / 2, top + Height() / 2}; }
  Rect Inset(int margin) const { return {left + margin, top + margin, right - margin, bottom - margin}; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

// A coordinate from a calculation, truncated towards zero. It saturates early enough for sums and
// differences of a few coordinates not to overflow, and NaN gives 0.
inline int ToCoordinate(double value) {
  constexpr double kLimit = 1 << 28;
  return value == value ? static_cast<int>(std::clamp(value, -kLimit, kLimit)) : 0;
}

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  // 0xRRGGBB.
  static constexpr Color Rgb(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
  }
  // 0xBBGGRR, the order of colours in files.
  static constexpr Color Bgr(std::uint32_t value) {
    const Color swapped = Rgb(value);
    return {swapped.blue, swapped.green, swapped.red};
  }

  bool operator==(const Color&) const = default;
  constexpr std::uint32_t ToBgr() const { return blue << 16 | green << 8 | red; }
};

inline constexpr Color kBlack = Color::Rgb(0x000000);
inline constexpr Color kDarkGray = Color::Rgb(0x808080);
inline constexpr Color kLightGray = Color::Rgb(0xC0C0C0);
inline constexpr Color kWhite = Color::Rgb(0xFFFFFF);
// The suite's own look: the ground of dialogs and bars, the lines on it, and the accent.
inline constexpr Color kFaceColor = Color::Rgb(0xEFEFEF);
inline constexpr Color kInkColor = Color::Rgb(0x2B3440);
inline constexpr Color kAccentColor = Color::Rgb(0x1F6FD0);

// The size of a screen, or of a page's printable area.
struct DisplaySize {
  int width_mm = 0;
  int height_mm = 0;
  int width_px = 0;
  int height_px = 0;
};

}  // namespace kalvo
