// Opaque pixels in memory.
#pragma once

#include <functional>
#include <memory>

#include "platform/graphics/canvas.h"

namespace kalvo {

struct ImagePixels;

class Image {
 public:
  // `scale` physical pixels go to one device unit. Text and pictures need an Application; nothing else does.
  explicit Image(Size size, Color ground = kWhite, double scale = 1);
  Image(const Image& other);
  Image& operator=(const Image& other);

  // Any number of canvases may be open at once; `on_close` runs when this one is destroyed.
  Canvas GetCanvas(std::function<void()> on_close = {});

  // Black outside the image.
  Color At(Point point) const;
  // How many physical pixels have the colour.
  int Count(Color color) const;
  bool operator==(const Image& other) const;

  // For the rest of the platform layer.
  ImagePixels& Pixels() const { return *pixels_; }

 private:
  std::shared_ptr<ImagePixels> pixels_;
};

}  // namespace kalvo
