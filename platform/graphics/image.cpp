// Images, and canvases on them.
#include "platform/graphics/image.h"

#include <cmath>

#include "platform/graphics/native.h"

namespace kalvo {
namespace {

// The toolkit allows one painter on an image, so each canvas paints on its own view of the pixels.
class ImageDevice : public CanvasDevice {
 public:
  // `view_` wraps the pixels' memory without copying it, so drawing shows in the image at once.
  // The shared pointer keeps that memory alive even if the Image goes first.
  ImageDevice(std::shared_ptr<ImagePixels> pixels, std::function<void()> on_close)
      : pixels_(std::move(pixels)),
        view_(pixels_->image.bits(), pixels_->image.width(), pixels_->image.height(),
              pixels_->image.format()),
        painter_(&view_),
        on_close_(std::move(on_close)) {
    size = pixels_->size;
    scale = pixels_->scale;
    thinnest = std::max(1.0, scale);
  }

  ~ImageDevice() override {
    // Ended by hand, since the members are destroyed only after this body, and `on_close_` should
    // find the painting complete.
    painter_.end();
    if (on_close_) on_close_();
  }

  QPainter& Painter() override { return painter_; }

 private:
  // The order matters: `view_` is built on `pixels_` and `painter_` on `view_`, and they are
  // destroyed in reverse.
  std::shared_ptr<ImagePixels> pixels_;
  QImage view_;
  QPainter painter_;
  std::function<void()> on_close_;
};

int PhysicalLength(int length, double scale) {
  // A length of 5 at scale 1.5 takes 8 pixels; zero still gets one.
  return std::max(1, static_cast<int>(std::ceil(length * scale)));
}

}  // namespace

Image::Image(Size size, Color ground, double scale)
    : pixels_(std::make_shared<ImagePixels>(ImagePixels{
          QImage(PhysicalLength(size.width, scale), PhysicalLength(size.height, scale), QImage::Format_RGB32),
          size, scale})) {
  pixels_->image.fill(ToQt(ground));
}

Image::Image(const Image& other) { *this = other; }

Image& Image::operator=(const Image& other) {
  const ImagePixels& source = *other.pixels_;
  // The copy is complete before the old pixels are let go, so self-assignment works. Canvases
  // already open go on drawing on the old pixels.
  pixels_ = std::make_shared<ImagePixels>(ImagePixels{source.image.copy(), source.size, source.scale});
  return *this;
}

Canvas Image::GetCanvas(std::function<void()> on_close) {
  return Canvas(std::make_unique<ImageDevice>(pixels_, std::move(on_close)));
}

Color Image::At(Point point) const {
  const QPoint position = ToQt(point) * pixels_->scale;
  return pixels_->image.valid(position) ? Color::Rgb(pixels_->image.pixel(position)) : kBlack;
}

int Image::Count(Color color) const {
  const QImage& image = pixels_->image;
  // Four-byte pixels leave no padding at the ends of rows, so the whole image can be read as one
  // run.
  const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.width() * image.height());
  return static_cast<int>(std::ranges::count(pixels, color, Color::Rgb));
}

// Compares physical pixels only; the size in device units and the scale don't count.
bool Image::operator==(const Image& other) const { return pixels_->image == other.pixels_->image; }

}  // namespace kalvo
