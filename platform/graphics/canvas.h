// One way to draw on a window, an image or a printed page.
//
// Device units are a window's pixels (a HiDPI screen has more, which the canvas uses by itself) or
// 1/300 inch on a page, from the top left. Coordinates are logical: the mapping turns them into device
// units. Pen widths, font sizes and text extents are always in device units, and text is never mirrored.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/graphics/font.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/region.h"
#include "platform/graphics/types.h"

namespace kalvo {

enum class LineStyle { kSolid, kDashed, kDashDotDot, kNone };

struct Pen {
  Color color = kBlack;
  // 1 is the thinnest line that is well seen on the device.
  double width = 1;
  LineStyle style = LineStyle::kSolid;
};
inline constexpr Pen kNoPen{.style = LineStyle::kNone};

// The colour inside a shape, or none.
using Brush = std::optional<Color>;
inline constexpr Brush kNoBrush;

// What is drawn twice in XOR mode is gone again; white inverts. A page has no XOR mode.
enum class DrawMode { kCopy, kXor };

enum class AlignX { kLeft, kCenter, kRight };
enum class AlignY { kTop, kMiddle, kBaseline, kBottom };

// device = origin + scale * logical.
struct Mapping {
  double scale_x = 1;
  double scale_y = 1;
  double origin_x = 0;
  double origin_y = 0;

  // Logical (0, 0) at the bottom left of `device`, y upwards, and the logical extent stretched over it.
  static Mapping YUp(Size logical, Size device);
  // The same with the smaller of the two scales on both axes.
  static Mapping IsotropicYUp(Size logical, Size device);

  // Both round to the nearest.
  Point ToDevice(Point logical) const;
  Point ToLogical(Point device) const;
};

struct CanvasDevice;

class Canvas {
 public:
  // Puts pen, brush, mode, font, text settings, mapping and clip back at the end of its scope.
  class Guard {
   public:
    explicit Guard(Canvas& canvas);
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    Canvas& canvas_;
  };

  // Canvases come from Image, Window and PrintJob.
  explicit Canvas(std::unique_ptr<CanvasDevice> device);
  Canvas(Canvas&&) noexcept;
  ~Canvas();

  Size DeviceSize() const;

  // At first: a thin black pen, no brush, copy mode, black sans text from its top left on no ground,
  // logical units equal to device units.
  void SetPen(const Pen& pen);
  void SetBrush(Brush brush);
  void SetMode(DrawMode mode);
  void SetFont(const Font& font);
  void SetTextColor(Color color);
  void SetTextBackground(Brush background);
  void SetTextAlign(AlignX x, AlignY y);
  void SetMapping(const Mapping& mapping);
  const Mapping& GetMapping() const;
  // Slanted and curved lines in copy mode are smoothed. Turn that off where a line is to be wiped out by
  // drawing it again in another colour.
  void SetSmooth(bool smooth);
  // Both narrow the clip that is already there.
  void Clip(Rect rect);
  void Clip(const Region& region);

  // With the pen.
  void Line(Point from, Point to);
  void Polyline(std::span<const Point> points);
  // Of the ellipse within `bounds`; radians, from the logical x axis towards the logical y axis.
  void Arc(Rect bounds, double start_angle, double sweep);

  // With the pen and the brush. The outline runs through the given coordinates.
  void Rectangle(Rect rect);
  void Ellipse(Rect bounds);
  void Polygon(std::span<const Point> vertices);

  // With the colour alone.
  void Clear(Color color);
  void Fill(Rect rect, Color color);
  void Fill(const Region& region, Color color);
  void Pixel(Point point, Color color);

  // One line of UTF-8 text.
  void Text(Point anchor, std::string_view text);
  Size TextExtent(std::string_view text) const;
  FontMetrics Metrics() const;

  // As large as fits, undistorted, in the middle of `rect`.
  void Draw(const Picture& picture, Rect rect);

 private:
  std::unique_ptr<CanvasDevice> device_;
};

}  // namespace kalvo
