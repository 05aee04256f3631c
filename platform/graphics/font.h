// A font as a value.
#pragma once

namespace kalvo {

enum class FontFace { kSans, kSerif, kFixed };

struct Font {
  // The em height in device units, whatever the canvas's mapping.
  double size = 13;
  FontFace face = FontFace::kSans;
  bool bold = false;
  bool italic = false;
  // Of the baseline, in degrees counter-clockwise as the reader sees it.
  double angle = 0;
};

// In device units.
struct FontMetrics {
  int ascent = 0;
  int height = 0;
  int average_width = 0;
};

}  // namespace kalvo
