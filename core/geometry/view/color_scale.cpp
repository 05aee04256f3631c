/*
 * Turns a number into a colour, either by walking the hue wheel of HsvToRgb at full saturation and
 * value or by picking from a table of nine fixed steps.
 */
#include "core/geometry/view/color_scale.h"

#include <array>

namespace kalvo {

std::optional<RgbShares> HsvToRgb(double hue, double saturation, double value) {
  const auto within = [](double x, double top) { return x >= 0 && x <= top; };
  if (!within(hue, 360) || !within(saturation, 1) || !within(value, 1)) return std::nullopt;
  const double position = hue == 360 ? 0 : hue / 60;
  const int sector = static_cast<int>(position);
  const double f = position - sector;
  const double v = value;
  const double p = v * (1 - saturation);
  const double q = v * (1 - saturation * f);
  const double t = v * (1 - saturation * (1 - f));
  // Hue 90 at full saturation and value gives position 1.5, so sector 1 with f = 0.5 and t = 0.5;
  // its entry {v, t, p} is (1, 0.5, 0), an orange.
  const std::array<RgbShares, 6> sectors{{{v, p, q}, {v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}}};
  return sectors[sector % sectors.size()];
}

Color ValueToColour(double share) {
  // The comparison is false for NaN, which therefore becomes 1. The hue below then lies in 0..320,
  // so HsvToRgb has a result to unwrap.
  const double clamped = share <= 1 ? std::max(share, 0.0) : 1;
  const RgbShares rgb = HsvToRgb((1 - clamped) * 320, 1, 1).value();
  const auto byte = [](double x) { return static_cast<std::uint8_t>(x * 255); };
  return {byte(rgb.red), byte(rgb.green), byte(rgb.blue)};
}

Color ScaleStepColour(int step) {
  constexpr std::array<std::uint32_t, 9> kSteps{0x000080, 0x0000FF, 0x008080, 0x00FFFF, 0x008000,
                                                0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF};
  return Color::Rgb(kSteps[std::clamp<int>(step, 0, kSteps.size() - 1)]);
}

}  // namespace kalvo
