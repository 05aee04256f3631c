// The part of the temperature-viscosity plane that a window shows, and where it lies in that window.
#pragma once

#include <vector>

namespace kalvo::bearing {

// One axis of the view. Its pixels count from the origin: rightward for x, upward for y.
class PlotAxis {
 public:
  static constexpr int kScrollRange = 100;
  static constexpr int kLineStep = 5;
  static constexpr int kPageStep = 25;

  explicit PlotAxis(double default_size) : default_size_(default_size), size_(default_size) {}

  double Origin() const { return origin_; }
  double Size() const { return size_; }
  double End() const { return origin_ + size_; }

  // Shows `factor` times the default size.
  void SetScale(double factor) { size_ = factor * default_size_; }
  // The scroll range moves the origin over three default sizes, whatever the scale.
  void ScrollTo(int position) { origin_ = 3 * default_size_ * position / kScrollRange; }

  // In an axis `length` pixels long. A value far outside gives a pixel far outside that an int can hold.
  int ToPixel(double value, int length) const;
  double ToWorld(int pixel, int length) const { return origin_ + size_ * pixel / length; }

  // The visible values of anchor + k step; none when they would lie closer than three pixels.
  std::vector<double> GridLines(double anchor, double step, int length) const;

 private:
  double default_size_;
  double size_;
  double origin_ = 0;
};

struct PlotView {
  PlotAxis x{100};  // degrees C
  PlotAxis y{0.2};  // Pa s
};

// The nearest multiple of `step`; a negative value moves toward zero.
double SnapToCursorStep(double value, double step);

}  // namespace kalvo::bearing
