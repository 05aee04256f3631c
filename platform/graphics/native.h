// The toolkit's side of the graphics types. Only the platform layer and the test driver include this.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>
#include <vector>

#include "platform/graphics/canvas.h"

namespace kalvo {

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text); }
inline QColor ToQt(Color color) { return {color.red, color.green, color.blue}; }
inline QPoint ToQt(Point point) { return {point.x, point.y}; }
inline QSize ToQt(Size size) { return {size.width, size.height}; }
inline QRect ToQt(Rect rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }
inline Point FromQt(QPoint point) { return {point.x(), point.y()}; }
inline Size FromQt(QSize size) { return {size.width(), size.height()}; }
inline Color FromQt(const QColor& color) { return Color::Rgb(color.rgb()); }

// The compiled-in file of a picture.
inline QString PicturePath(const Picture& picture) { return ToQt(":/pictures/" + picture.name + ".svg"); }
void RenderPicture(QPainter& painter, const Picture& picture, const QRectF& place);
// On a transparent ground, with `scale` physical pixels to a pixel.
QImage PictureImage(const Picture& picture, Size size, double scale);

struct ImagePixels {
  QImage image;
  Size size;
  double scale = 1;
};

// A shape, or the combination of two regions.
struct Region::Node {
  QPainterPath shape;
  Operation operation = Operation::kUnite;
  Region first;
  Region second;
};

struct CanvasState {
  Pen pen;
  Brush brush;
  DrawMode mode = DrawMode::kCopy;
  Font font;
  Color text_color = kBlack;
  Brush text_background;
  AlignX align_x = AlignX::kLeft;
  AlignY align_y = AlignY::kTop;
  Mapping mapping;
  bool smooth = true;
  std::optional<QRegion> clip;  // In physical pixels.
};

// What a canvas draws on. The painter works in physical pixels, without a transformation.
struct CanvasDevice {
  virtual ~CanvasDevice() = default;
  // Ready to draw with.
  virtual QPainter& Painter() = 0;

  QPoint Physical(Point logical) const;
  QRect Physical(Rect logical) const;
  QRegion Physical(const Region& region) const;
  QRect Bounds() const;

  Size size;
  double scale = 1;     // Physical pixels to a device unit.
  double thinnest = 1;  // Of lines, in physical pixels.
  bool is_page = false;
  bool clip_changed = false;
  CanvasState state;
  std::vector<CanvasState> saved_states;
};

}  // namespace kalvo
