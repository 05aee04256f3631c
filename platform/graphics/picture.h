// The suite's own SVG drawings, compiled into the programs.
#pragma once

#include <string>
#include <utility>

#include "platform/graphics/types.h"

namespace kalvo {

// resources/common/icons/save.svg is Picture("common/icons/save"). The empty picture draws nothing.
struct Picture {
  Picture() = default;
  explicit Picture(std::string picture_name) : name(std::move(picture_name)) {}

  // In pixels, as the drawing states it.
  Size NaturalSize() const;

  std::string name;
};

}  // namespace kalvo
