// The colours and pictures that several windows of the bearing program share.
#pragma once

#include "bearing/model/records.h"
#include "platform/graphics/picture.h"

namespace kalvo::bearing {

inline constexpr Color kCyan = Color::Rgb(0x00FFFF);
inline constexpr Color kRed = Color::Rgb(0xFF0000);

inline Picture KindPicture(BearingKind kind) {
  return Picture(kind == BearingKind::kThrust ? "lisbrok/thrust" : "lisbrok/radial");
}

}  // namespace kalvo::bearing
