// Regions, kept as the shapes and operations that make them until a canvas cuts them out.
#include "platform/graphics/region.h"

#include <QRegion>

#include "platform/graphics/native.h"

namespace kalvo {

// The node is const from here on, so copies of a region and the combinations built on it can share
// one tree.
Region Region::Shape(Node node) {
  Region region;
  region.node_ = std::make_shared<const Node>(std::move(node));
  return region;
}

Region Region::Rectangle(Rect rect) {
  Node node;
  // normalized() swaps the edges where the width or height is negative: left 10 and right 4 become
  // 4 and 10.
  node.shape.addRect(QRectF(ToQt(rect)).normalized());
  return Shape(node);
}

Region Region::Ellipse(Rect bounds) {
  Node node;
  node.shape.addEllipse(QRectF(ToQt(bounds)).normalized());
  return Shape(node);
}

Region Region::Polygon(std::span<const Point> vertices) {
  QPolygonF polygon;
  for (const Point vertex : vertices) polygon << ToQt(vertex);
  Node node;
  node.shape.addPolygon(polygon);
  node.shape.closeSubpath();
  return Shape(node);
}

Region Region::Combined(Operation operation, const Region& other) const {
  // The shape stays empty, which is how Contains() and Physical() tell a combination from a leaf.
  return Shape({.operation = operation, .first = *this, .second = other});
}

bool Region::Contains(Point point) const {
  if (!node_) return false;
  // A polygon without vertices has an empty shape too and falls through to its operands, which
  // hold no point.
  if (!node_->shape.isEmpty()) return node_->shape.contains(ToQt(point));
  const bool first = node_->first.Contains(point);
  const bool second = node_->second.Contains(point);
  switch (node_->operation) {
    case Operation::kUnite:
      return first || second;
    case Operation::kSubtract:
      return first && !second;
    case Operation::kXor:
      break;
  }
  return first != second;
}

// Each leaf is cut to Bounds(), so whatever the operations make of the leaves stays inside as
// well.
QRegion CanvasDevice::Physical(const Region& region) const {
  if (!region.node_) return {};
  const Region::Node& node = *region.node_;
  if (!node.shape.isEmpty()) {
    const Mapping& m = state.mapping;
    // Device x is (x * scale_x + origin_x) * scale: with x 10, scale_x 2, origin_x 5 and scale 1.5
    // it is 37.5.
    const QTransform transform(m.scale_x * scale, 0, 0, m.scale_y * scale, m.origin_x * scale,
                               m.origin_y * scale);
    // Curves are flattened after the mapping, so the line pieces suit the device's resolution.
    QPolygonF outline = node.shape.toFillPolygon(transform);
    // A region costs memory for each of its rows, seen or not.
    const QRectF near = QRectF(Bounds()).adjusted(-4000, -4000, 4000, 4000);
    // The wide margin keeps the edges that this cut adds off the device; the exact cut follows in
    // whole pixels.
    if (!near.contains(outline.boundingRect())) outline = outline.intersected(near);
    return QRegion(outline.toPolygon()) & Bounds();
  }
  const QRegion first = Physical(node.first);
  const QRegion second = Physical(node.second);
  switch (node.operation) {
    case Region::Operation::kUnite:
      return first | second;
    case Region::Operation::kSubtract:
      return first - second;
    case Region::Operation::kXor:
      break;
  }
  return first ^ second;
}

}  // namespace kalvo
