// The setting that the fuzz targets share: text and pictures on images need an application, and that
// needs a screen, which the offscreen platform gives without a display.
#pragma once

#include <cstdlib>
#include <memory>

#include "platform/ui/application.h"

namespace kalvo {

inline void StartOffscreenApplication() {
  static std::unique_ptr<Application> application = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return std::make_unique<Application>("fuzz");
  }();
}

}  // namespace kalvo
