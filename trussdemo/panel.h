// What the pages are made of: a raised panel, a rounded plate and rows of text.
#pragma once

#include <optional>
#include <string_view>

#include "platform/graphics/canvas.h"

namespace kalvo::truss {

// A plate in the middle of a rectangle. Its size is in fractions of that rectangle, and the size of the
// ellipse that rounds its corners in fractions of its own.
struct Plate {
  double width;
  double height;
  double corner_width;
  double corner_height;
  Color outline = kBlack;
  Color face = kWhite;
};

struct TextStyle {
  Font font;
  Color color = kBlack;
  std::optional<Color> shadow;
};

// Draws one page, and restores the canvas when it goes.
class Panel {
 public:
  // Covers the client area with the raised face and its sunken frame.
  Panel(Canvas& canvas, Rect client);

  void DrawPlate(Rect reference, const Plate& plate);

  // Later lines are placed on the borders between `count` rows of the rectangle, moved down by `offset`.
  void SetRows(Rect rect, int count, int offset = 0);
  void CentredLine(int row, std::string_view text, const TextStyle& style);
  // Starts a quarter of the way across the panel.
  void IndentedLine(int row, std::string_view text, const TextStyle& style);

 private:
  void Line(int x, AlignX align, int row, std::string_view text, const TextStyle& style);

  Canvas& canvas_;
  Canvas::Guard guard_;
  Rect client_;
  int rows_top_ = 0;
  int row_step_ = 0;
};

}  // namespace kalvo::truss
