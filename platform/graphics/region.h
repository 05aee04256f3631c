// An area to fill or to clip to.
#pragma once

#include <memory>
#include <span>

#include "platform/graphics/types.h"

namespace kalvo {

// A cheap value. Its coordinates are read like those of any other drawing operation, under the mapping
// that the canvas has when the region is used, and it is then cut out at the device's full resolution.
class Region {
 public:
  Region() = default;  // Empty.
  static Region Rectangle(Rect rect);
  static Region Ellipse(Rect bounds);
  // Filled by the even-odd rule.
  static Region Polygon(std::span<const Point> vertices);

  Region United(const Region& other) const { return Combined(Operation::kUnite, other); }
  Region Subtracted(const Region& other) const { return Combined(Operation::kSubtract, other); }
  Region Xored(const Region& other) const { return Combined(Operation::kXor, other); }

  bool Contains(Point point) const;

 private:
  friend struct CanvasDevice;
  enum class Operation { kUnite, kSubtract, kXor };
  struct Node;

  static Region Shape(Node node);
  Region Combined(Operation operation, const Region& other) const;

  std::shared_ptr<const Node> node_;
};

}  // namespace kalvo
