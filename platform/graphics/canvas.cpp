// Drawing operations, on the toolkit's painter.
#include "platform/graphics/canvas.h"

#include <QFontMetricsF>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/graphics/native.h"

namespace kalvo {
namespace {

// Shapes are cut or dropped this far outside the device, where the rasteriser's fixed point still holds.
constexpr int kFarMargin = 8000;

// On a page a canvas set to XOR counts as drawing plainly.
bool IsXor(const CanvasDevice& device) { return device.state.mode == DrawMode::kXor && !device.is_page; }

QRect Reach(const CanvasDevice& device) {
  return device.Bounds().adjusted(-kFarMargin, -kFarMargin, kFarMargin, kFarMargin);
}

int PenWidth(const CanvasDevice& device) {
  // The pen is scaled to physical pixels first and limited afterwards: at scale 2 a width of 1
  // becomes 2, while 0.2 becomes 0.4 and is raised to the device's thinnest line.
  const double width = std::clamp(device.state.pen.width * device.scale, device.thinnest, 500.0);
  return static_cast<int>(std::lround(width));
}

QList<qreal> DashPattern(LineStyle style) {
  // Qt counts these lengths in pen widths, so with a pen 2 pixels wide the dashes are 16 pixels
  // long and the gaps 8.
  if (style == LineStyle::kDashed) return {8, 4};
  return {10, 3, 2, 3, 2, 3};
}

QPen MakePen(const CanvasDevice& device) {
  const Pen& pen = device.state.pen;
  if (pen.style == LineStyle::kNone) return Qt::NoPen;
  const int width = PenWidth(device);
  QPen made(ToQt(pen.color), width, Qt::SolidLine, width > 2 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin);
  if (pen.style != LineStyle::kSolid) {
    // Round or square caps would lengthen each dash by half the pen width at both ends, and a gap
    // of 3 widths would shrink to 2.
    made.setCapStyle(Qt::FlatCap);
    made.setDashPattern(DashPattern(pen.style));
  }
  return made;
}

QPainter& Prepare(CanvasDevice& device, bool smooth = false) {
  QPainter& painter = device.Painter();
  // Clip and the guard's destructor only raise this flag; the painter gets the new clip here, at
  // the next drawing. Whatever draws must therefore fetch its painter through Prepare.
  if (std::exchange(device.clip_changed, false)) {
    painter.setClipRegion(device.state.clip.value_or(QRegion()),
                          device.state.clip ? Qt::ReplaceClip : Qt::NoClip);
  }
  if (!device.is_page) {
    const auto mode =
        IsXor(device) ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver;
    if (painter.compositionMode() != mode) painter.setCompositionMode(mode);
  }
  if (painter.testRenderHint(QPainter::Antialiasing) != smooth)
    painter.setRenderHint(QPainter::Antialiasing, smooth);
  return painter;
}

// A painter with the canvas's pen and brush, and the shift that puts a smoothed line of odd width on the
// middle of its pixels.
struct Stroke {
  QPainter& painter;
  QPointF shift;
};

Stroke PrepareStroke(CanvasDevice& device, bool curved_or_slanted) {
  const CanvasState& state = device.state;
  const bool smooth = curved_or_slanted && state.smooth && !IsXor(device) && !device.is_page;
  QPainter& painter = Prepare(device, smooth);
  painter.setPen(MakePen(device));
  painter.setBrush(state.brush ? QBrush(ToQt(*state.brush)) : QBrush());
  const double shift = smooth && PenWidth(device) % 2 == 1 ? 0.5 : 0;
  return {painter, {shift, shift}};
}

QPolygonF PhysicalPolygon(const CanvasDevice& device, std::span<const Point> points, QPointF shift) {
  QPolygonF polygon;
  polygon.reserve(std::ssize(points));
  for (const Point point : points) polygon << device.Physical(point) + shift;
  return polygon;
}

// Liang-Barsky.
std::optional<QLineF> Cut(const QLineF& line, const QRectF& box) {
  double enter = 0;
  double leave = 1;
  for (const auto& [towards, room] :
       {std::pair{-line.dx(), line.x1() - box.left()}, std::pair{line.dx(), box.right() - line.x1()},
        std::pair{-line.dy(), line.y1() - box.top()}, std::pair{line.dy(), box.bottom() - line.y1()}}) {
    // Parallel to this side and outside it, so no part of the line can be in the box.
    if (towards == 0 && room < 0) return std::nullopt;
    // `enter` and `leave` are fractions of the line. From x = -10 to 30 in a box from 0 to 20, the
    // left side gives -10 / -40 = 0.25 and the right side 30 / 40 = 0.75, which leaves the part
    // from 0 to 20.
    if (towards < 0) enter = std::max(enter, room / towards);
    if (towards > 0) leave = std::min(leave, room / towards);
  }
  if (enter > leave) return std::nullopt;
  return QLineF(line.pointAt(enter), line.pointAt(leave));
}

QFont MakeFont(const CanvasDevice& device) {
  constexpr const char* kFamilies[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono"};
  constexpr QFont::StyleHint kHints[] = {QFont::SansSerif, QFont::Serif, QFont::Monospace};
  const Font& font = device.state.font;
  // The face is the index into both arrays, so their order must follow that of its enumerators.
  QFont made(kFamilies[static_cast<int>(font.face)]);
  made.setStyleHint(kHints[static_cast<int>(font.face)]);
  // Qt refuses a pixel size of 0, so a tiny font is held at 1.
  made.setPixelSize(std::clamp(ToCoordinate(std::round(font.size * device.scale)), 1, 2000));
  made.setBold(font.bold);
  made.setItalic(font.italic);
  if (device.is_page) made.setHintingPreference(QFont::PreferNoHinting);
  return made;
}

int ToDeviceUnits(const CanvasDevice& device, double pixels) {
  // Rounded up so that room reserved by this measure is not too small for the text: 25 pixels at
  // scale 2 give 13 units.
  return ToCoordinate(std::ceil(pixels / device.scale));
}

}  // namespace

Canvas::Guard::Guard(Canvas& canvas) : canvas_(canvas) {
  // The saved states form a stack, so guards on one canvas must end in the reverse order of their
  // making, as nested scopes do.
  canvas.device_->saved_states.push_back(canvas.device_->state);
}

Canvas::Guard::~Guard() {
  CanvasDevice& device = *canvas_.device_;
  // Has to be compared before the state is moved back. The |= keeps a change that was already
  // waiting for the painter, even if this scope left the clip alone.
  device.clip_changed |= device.state.clip != device.saved_states.back().clip;
  device.state = std::move(device.saved_states.back());
  device.saved_states.pop_back();
}

Canvas::Canvas(std::unique_ptr<CanvasDevice> device) : device_(std::move(device)) {}
// Defaulted here and not in the header, where CanvasDevice is still incomplete.
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas::~Canvas() = default;

Size Canvas::DeviceSize() const { return device_->size; }
// The setters only record; Prepare, PrepareStroke and the text functions read the state when
// something is drawn or measured.
void Canvas::SetPen(const Pen& pen) { device_->state.pen = pen; }
void Canvas::SetBrush(Brush brush) { device_->state.brush = brush; }
void Canvas::SetMode(DrawMode mode) { device_->state.mode = mode; }
void Canvas::SetFont(const Font& font) { device_->state.font = font; }
void Canvas::SetTextColor(Color color) { device_->state.text_color = color; }
void Canvas::SetTextBackground(Brush background) { device_->state.text_background = background; }
void Canvas::SetMapping(const Mapping& mapping) { device_->state.mapping = mapping; }
const Mapping& Canvas::GetMapping() const { return device_->state.mapping; }
void Canvas::SetSmooth(bool smooth) { device_->state.smooth = smooth; }

void Canvas::SetTextAlign(AlignX x, AlignY y) {
  device_->state.align_x = x;
  device_->state.align_y = y;
}

void Canvas::Clip(Rect rect) { Clip(Region::Rectangle(rect)); }

void Canvas::Clip(const Region& region) {
  std::optional<QRegion>& clip = device_->state.clip;
  // Converted at once with the mapping of this moment, so a later SetMapping does not move the
  // clip. Clips that do not overlap leave an empty region, which hides everything, whereas no
  // value at all means no clipping.
  clip = device_->Physical(region) & clip.value_or(device_->Bounds());
  device_->clip_changed = true;
}

void Canvas::Line(Point from, Point to) {
  const auto line = Cut(QLineF(device_->Physical(from), device_->Physical(to)), Reach(*device_));
  if (!line) return;
  // Level and upright lines stay unsmoothed, and so sharp.
  const auto [painter, shift] = PrepareStroke(*device_, line->dx() != 0 && line->dy() != 0);
  painter.drawLine(line->translated(shift));
}

void Canvas::Polyline(std::span<const Point> points) {
  const auto [painter, shift] = PrepareStroke(*device_, true);
  const QPolygonF polyline = PhysicalPolygon(*device_, points, shift);
  // Qt does not count a rectangle of no height or width as contained, so without the extra 1 a
  // level or upright polyline would be taken for one that reaches too far.
  if (QRectF(Reach(*device_)).contains(polyline.boundingRect().adjusted(0, 0, 1, 1))) {
    painter.drawPolyline(polyline);
  } else {
    // Line cuts each piece by itself. The price is that joins are lost and a dash pattern starts
    // anew at each point.
    for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i]);
  }
}

void Canvas::Arc(Rect bounds, double start_angle, double sweep) {
  const auto [painter, shift] = PrepareStroke(*device_, true);
  const QRectF box = QRectF(device_->Physical(bounds)).translated(shift);
  // The toolkit's angles are degrees that run against the device's y axis.
  const Mapping& mapping = GetMapping();
  // With y upwards the product is negative and a quarter turn becomes +90 degrees, which Qt draws
  // upwards. With y downwards it becomes -90, again towards the logical y axis.
  const double turn = (mapping.scale_x * mapping.scale_y < 0 ? 180 : -180) / std::numbers::pi;
  // When x is mirrored, angle 0 points to the device's left, which is 180 degrees for Qt.
  const double start = start_angle * turn + (mapping.scale_x < 0 ? 180 : 0);
  QPainterPath path;
  // Without this move the path would begin with a line from (0, 0) to the arc.
  path.arcMoveTo(box, start);
  path.arcTo(box, start, sweep * turn);
  painter.strokePath(path, painter.pen());
}

void Canvas::Rectangle(Rect rect) {
  const QRect box = device_->Physical(rect);
  // The outline also covers the pixels at the right and bottom coordinates, hence the extra 1,
  // taken off again for drawRect. It also keeps a box of zero width from counting as empty: it is
  // drawn as a line. Sides cut here lie far outside the device and stay unseen.
  const QRect shown = box.adjusted(0, 0, 1, 1) & Reach(*device_);
  if (!shown.isEmpty()) PrepareStroke(*device_, false).painter.drawRect(shown.adjusted(0, 0, -1, -1));
}

void Canvas::Ellipse(Rect bounds) {
  const auto [painter, shift] = PrepareStroke(*device_, true);
  painter.drawEllipse(QRectF(device_->Physical(bounds)).translated(shift));
}

// The image that a painter draws on, where pixels may be written to it directly: opaque 32-bit pixels
// that only this painter uses, with no transformation and full opacity.
QImage* DirectImage(QPainter& painter) {
  QPaintDevice* target = painter.device();
  if (!target || target->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(target);
  const QImage::Format format = image->format();
  const bool plain = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                     format == QImage::Format_ARGB32_Premultiplied;
  // scanLine copies a shared image before it hands out a row, so the pixels would go into a new
  // buffer.
  if (!plain || !image->isDetached() || image->devicePixelRatio() != 1 || painter.opacity() != 1 ||
      !painter.deviceTransform().isIdentity()) {
    return nullptr;
  }
  return image;
}

// Fills a triangle of physical corners and draws its sides one pixel wide, all in one opaque colour,
// as the toolkit does without smoothing: the pixels whose centres lie inside, and along each side from
// corner to corner the pixel nearest to it in each row or column that it crosses.
void PaintSolidTriangle(QImage& image, const std::array<QPoint, 3>& corners, QRgb color) {
  // Checks no bounds: the caller must have made sure that the corners, and so all pixels between
  // them, lie in the image.
  const auto put = [&](int x, int y) { reinterpret_cast<QRgb*>(image.scanLine(y))[x] = color; };
  const int top = std::min({corners[0].y(), corners[1].y(), corners[2].y()});
  const int bottom = std::max({corners[0].y(), corners[1].y(), corners[2].y()});
  for (int y = top; y < bottom; ++y) {
    const double middle = y + 0.5;
    double from = std::numeric_limits<double>::infinity(), to = -from;
    for (int k = 0; k < 3; ++k) {
      const QPoint a = corners[k], b = corners[(k + 1) % 3];
      // Corners are whole numbers and the middle of a row is not, so a row is crossed by two sides
      // or by none. Level sides are skipped here, which also keeps the division below from having
      // a zero divisor.
      if ((a.y() < middle) == (b.y() < middle)) continue;
      const double x = a.x() + (middle - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
      from = std::min(from, x);
      to = std::max(to, x);
    }
    if (!(from <= to)) continue;
    // A centre on the left edge counts as inside, one on the right edge does not: a span from 2.3
    // to 5.5 fills pixels 2, 3 and 4, since the centre of pixel 5 is at 5.5 itself.
    const int first = static_cast<int>(std::ceil(from - 0.5));
    const int last = static_cast<int>(std::ceil(to - 0.5)) - 1;
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = first; x <= last; ++x) row[x] = color;
  }
  for (int k = 0; k < 3; ++k) {
    const QPoint a = corners[k], b = corners[(k + 1) % 3];
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    // One step for each pixel along the longer direction, so the side has no holes. Two equal
    // corners give no steps and just the one pixel.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    put(a.x(), a.y());
    for (int i = 1; i <= steps; ++i) {
      // Exact in integers: the nearest pixel, halves rounded up.
      const auto along = [&](int from, int delta) {
        const long long twice = 2LL * delta * i + steps;
        // Division truncates towards zero, so a negative value is lowered first to get the floor.
        // For delta -1, 4 steps and i = 3, `twice` is -2, and (-2 - 7) / 8 gives -1, the pixel
        // nearest to -0.75; plain division would give 0.
        return from + static_cast<int>((twice >= 0 ? twice : twice - (2LL * steps - 1)) / (2LL * steps));
      };
      put(along(a.x(), dx), along(a.y(), dy));
    }
  }
}

// Whether a triangle is painted straight into the device's image: a solid colour with a thin outline of
// the same colour, in the plain copy mode, inside the device and its clip.
bool PaintsDirectly(CanvasDevice& device, const std::array<QPoint, 3>& corners) {
  const CanvasState& state = device.state;
  // A missing brush is unequal to any pen colour, so an unfilled triangle is turned away here too.
  if (device.is_page || state.mode != DrawMode::kCopy || state.pen.style != LineStyle::kSolid ||
      state.brush != state.pen.color || PenWidth(device) != 1) {
    return false;
  }
  // A QRect from a point to itself is one pixel large, so the united box includes the pixels of
  // all three corners.
  const QRect box = QRect(corners[0], corners[0])
                        .united(QRect(corners[1], corners[1]))
                        .united(QRect(corners[2], corners[2]));
  if (!device.Bounds().contains(box)) return false;
  // Writing to the image bypasses the painter's clip. In a single rectangle its bounds tell the
  // whole truth; a clip of several could have a hole within the box.
  if (state.clip && !(state.clip->rectCount() == 1 && state.clip->boundingRect().contains(box))) return false;
  QImage* image = DirectImage(Prepare(device));
  if (!image || !image->rect().contains(box)) return false;
  PaintSolidTriangle(*image, corners, ToQt(state.pen.color).rgb());
  return true;
}

void Canvas::Polygon(std::span<const Point> vertices) {
  // Smoothed edges would show as seams between the cells of a colour map.
  const CanvasState& state = device_->state;
  if (vertices.size() == 3) {
    const std::array corners = {device_->Physical(vertices[0]), device_->Physical(vertices[1]),
                                device_->Physical(vertices[2])};
    if (PaintsDirectly(*device_, corners)) return;
  }
  // An outline in the colour of the filling counts as none here, so such cells keep hard edges and
  // meet without gaps. An unfilled shape with a visible pen is smoothed.
  const bool outlined = state.pen.style != LineStyle::kNone && state.brush != state.pen.color;
  const auto [painter, shift] = PrepareStroke(*device_, outlined);
  // The cells of a colour map are many and small: their corners stay off the heap.
  constexpr std::size_t kSmall = 8;
  if (vertices.size() <= kSmall) {
    std::array<QPointF, kSmall> corners;
    for (std::size_t i = 0; i < vertices.size(); ++i) corners[i] = device_->Physical(vertices[i]) + shift;
    painter.drawPolygon(corners.data(), static_cast<int>(vertices.size()));
    return;
  }
  painter.drawPolygon(PhysicalPolygon(*device_, vertices, shift));
}

void Canvas::Clear(Color color) { Prepare(*device_).fillRect(device_->Bounds(), ToQt(color)); }

void Canvas::Fill(Rect rect, Color color) {
  // Cut to the device, since a strongly enlarged mapping can make the rectangle huge.
  Prepare(*device_).fillRect(device_->Physical(rect) & device_->Bounds(), ToQt(color));
}

void Canvas::Fill(const Region& region, Color color) {
  // Clip narrows what is already set, so the filling stays within the caller's clip, which the
  // guard then puts back.
  const Guard guard(*this);
  Clip(region);
  Clear(color);
}

void Canvas::Pixel(Point point, Color color) {
  const int side = static_cast<int>(std::lround(device_->thinnest));
  Prepare(*device_).fillRect(QRect(device_->Physical(point), QSize(side, side)), ToQt(color));
}

void Canvas::Text(Point anchor, std::string_view text) {
  const CanvasState& state = device_->state;
  const QPoint position = device_->Physical(anchor);
  if (!Reach(*device_).contains(position)) return;
  const QString string = ToQt(text);
  const QFont font = MakeFont(*device_);
  const QFontMetricsF metrics(font);
  const double width = metrics.horizontalAdvance(string);
  const double lefts[] = {0, -width / 2, -width};
  const double baselines[] = {metrics.ascent(), metrics.capHeight() / 2, 0, -metrics.descent()};
  // Where the baseline starts, relative to the anchor; the enumerators' order picks the entry. A
  // centred text 41 wide starts at -20.5, rounded to -21, and bottom alignment lifts the baseline
  // by the descent.
  const QPointF start(std::round(lefts[static_cast<int>(state.align_x)]),
                      std::round(baselines[static_cast<int>(state.align_y)]));

  QPainter& painter = Prepare(*device_);
  // Moving before turning makes the text rotate about its anchor, along with its background. Qt
  // turns clockwise for positive angles, hence the minus.
  painter.translate(position);
  painter.rotate(-state.font.angle);
  if (state.text_background) {
    painter.fillRect(QRectF(start.x(), start.y() - metrics.ascent(), width, metrics.height()),
                     ToQt(*state.text_background));
  }
  painter.setFont(font);
  painter.setPen(ToQt(state.text_color));
  painter.drawText(start, string);
  // The other drawing functions pass physical coordinates and count on an untransformed painter.
  painter.resetTransform();
}

Size Canvas::TextExtent(std::string_view text) const {
  // Measured with the same font that Text draws with, at its physical size, and only then turned
  // back into device units.
  const QFontMetricsF metrics(MakeFont(*device_));
  return {ToDeviceUnits(*device_, metrics.horizontalAdvance(ToQt(text))),
          ToDeviceUnits(*device_, metrics.height())};
}

FontMetrics Canvas::Metrics() const {
  const QFontMetricsF metrics(MakeFont(*device_));
  return {ToDeviceUnits(*device_, metrics.ascent()), ToDeviceUnits(*device_, metrics.height()),
          ToDeviceUnits(*device_, metrics.horizontalAdvance('0'))};
}

void Canvas::Draw(const Picture& picture, Rect rect) {
  RenderPicture(Prepare(*device_), picture, device_->Physical(rect));
}

}  // namespace kalvo
