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
  // Covers the client area with the raised face. The height of a letter in the canvas's font at this
  // moment places the rows, until SetRows is given another.
  Panel(Canvas& canvas, Rect client);

  // Sunken, inside the face.
  void DrawFrame();
  void DrawPlate(Rect reference, const Plate& plate);

  // Row k of `count` lies k row steps below the top of the rectangle.
  void SetRows(Rect rect, int count);
  void SetRows(Rect rect, int count, const Font& measured);
  int RowStep() const { return row_step_; }
  int LetterHeight() const { return letter_height_; }
  static int LetterHeightOf(Canvas& canvas, const Font& font);
  // A line stands with its top half a letter, or `raise` pixels, above its row.
  int RowTop(int row) const { return RowTop(row, letter_height_ / 2); }
  int RowTop(int row, int raise) const { return rows_top_ + row * row_step_ - raise; }

  void CentredLine(int top, std::string_view text, const TextStyle& style);
  // Starts a quarter of the way across the panel.
  void IndentedLine(int top, std::string_view text, const TextStyle& style);

 private:
  void Line(int x, AlignX align, int top, std::string_view text, const TextStyle& style);

  Canvas& canvas_;
  Canvas::Guard guard_;
  Rect client_;
  int letter_height_;
  int rows_top_ = 0;
  int row_step_ = 0;
};

}  // namespace kalvo::truss
