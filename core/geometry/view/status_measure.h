// The measures of a shape under construction, for the status line.
#pragma once

namespace kalvo {

struct StatusMeasure {
  double value = 0;        // a length or a radius, in millimetres
  double start_angle = 0;  // degrees
  double angle = 0;        // a direction or a sweep, in degrees
};

}  // namespace kalvo
