// Rendering the compiled-in SVG drawings.
#include "platform/graphics/picture.h"

#include <QSvgRenderer>

#include "platform/graphics/native.h"

namespace kalvo {

Size Picture::NaturalSize() const {
  return name.empty() ? Size{} : FromQt(QSvgRenderer(PicturePath(*this)).defaultSize());
}

void RenderPicture(QPainter& painter, const Picture& picture, const QRectF& place) {
  if (picture.name.empty()) return;
  QSvgRenderer renderer(PicturePath(picture));
  // A 100 by 50 drawing in a 40 by 40 place becomes 40 by 20, centred.
  QRectF fitted({}, QSizeF(renderer.defaultSize()).scaled(place.size(), Qt::KeepAspectRatio));
  fitted.moveCenter(place.center());
  renderer.render(&painter, fitted);
}

QImage PictureImage(const Picture& picture, Size size, double scale) {
  QImage image(ToQt(size) * scale, QImage::Format_ARGB32_Premultiplied);
  // An empty size gives a null image, which cannot be painted on.
  if (image.isNull()) return image;
  image.fill(Qt::transparent);
  QPainter painter(&image);
  RenderPicture(painter, picture, image.rect());
  painter.end();
  // Set only after painting: a painter begun on an image with this ratio would scale its
  // coordinates, while `image.rect()` is already in physical pixels.
  image.setDevicePixelRatio(scale);
  return image;
}

}  // namespace kalvo
