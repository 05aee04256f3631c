// The true-scale mapping of the edit window between model millimetres, logical units and pixels.
#pragma once

#include "platform/system/length_units.h"
#include "truss/model/measures.h"
#include "truss/model/truss_model.h"

namespace kalvo::truss {

inline constexpr int kMetres = 2;  // in kLengthUnits
inline constexpr int kLogicalPerPixel = 7;
inline constexpr int kScrollStep = 100;  // logical units
inline constexpr double kMinScale = 0.003;
inline constexpr double kMaxScale = 300;

// What the horizontal and the vertical direction of the view each have.
struct ViewAxis {
  int pixels = 1;              // of the edit window
  double mm_per_pixel = 0.25;  // of the display
  int scroll_position = 0;     // in steps; grows to the right and downwards
  int Extent() const { return kLogicalPerPixel * pixels; }
  double ClientSizeMm() const { return (pixels + 1) * mm_per_pixel; }
  double LogicalPerDisplayMm() const { return Extent() / ClientSizeMm(); }
  // Scroll positions run from minus this to plus this.
  int ScrollHalfRange() const;
};

// Logical coordinates have their y axis pointing up, and their origin in the lower left corner of the
// unscrolled window, where the model point `origin` shows. They are whole numbers, held in doubles because
// a far node fits no integer.
struct TrussView {
  double scale = 1;  // user units shown by 1 mm of the display
  int unit = kMetres;
  double grid_step = 1000;  // mm
  bool grid_shown = false;
  int coordinate_decimals = 0;
  ViewAxis horizontal;
  ViewAxis vertical;
  Position origin;  // mm

  double UnitFactor() const { return LengthUnitAt(unit).millimetres; }
  // Model millimetres per logical unit.
  double MmPerLogicalX() const;
  double MmPerLogicalY() const;

  double ModelToLogicalX(double x) const;
  double ModelToLogicalY(double y) const;
  double LogicalToModelX(double x) const;
  double LogicalToModelY(double y) const;
  Position ModelToLogical(Position mm) const { return {ModelToLogicalX(mm.x), ModelToLogicalY(mm.y)}; }
  Position LogicalToModel(Position at) const { return {LogicalToModelX(at.x), LogicalToModelY(at.y)}; }
  Position LogicalOf(const TrussNode& node) const { return ModelToLogical(PositionOf(node)); }

  // The logical rectangle that the window shows.
  Bounds Visible() const;
  // Pixels count from the upper left corner of the window.
  Position PixelToLogical(Position pixel) const;
  Position LogicalToPixel(Position logical) const;
};

// Shows the model's origin in the lower left corner.
void ResetViewOrigin(TrussView& view);

// Keeps the model point in the upper left corner where it is, once the view has been shown.
void ResizeView(TrussView& view, int width, int height);

// The grid step keeps its value in user units.
void SetUserUnit(TrussView& view, int unit);

// Moves the view, not the nodes: the truss comes to the middle of the window, as nearly as leaves its
// lower left corner on a round place of the unscrolled view.
void CentreTrussInView(TrussView& view, const TrussModel& model);

// Labelled ruler ticks lie fraction * 10^exponent user units apart: about a centimetre on the display.
struct RulerScale {
  double fraction;
  int exponent;
};

RulerScale RulerStep(const TrussView& view);

}  // namespace kalvo::truss
