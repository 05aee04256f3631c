// Conversions of the edit view, and the centring of a truss in it.
#include "truss/view/truss_view.h"

#include <algorithm>
#include <cmath>

#include "truss/view/numbers.h"

namespace kalvo::truss {
namespace {

// How far the centre of the view may be scrolled from the origin, in logical units.
constexpr int kScrollReach = 25000;

double ModelWidthOf(const TrussView& view, const ViewAxis& axis) {
  return view.scale * view.UnitFactor() * axis.ClientSizeMm();
}

// The roundest number that differs from `value` (not negative) by less than the tolerance.
double RoundShift(double value, double tolerance) {
  double power = 1;
  while (power <= value) power *= 10;
  for (; power > 0; power /= 10) {
    for (double step : {power, power / 2, power / 5}) {
      const double rounded = step * std::floor(value / step + 0.5);
      if (std::abs(rounded - value) < tolerance) return rounded;
    }
  }
  return value;
}

// Where the lower edge of a truss of the given size goes along one axis, all in mm.
double CentredEdge(const TrussView& view, double view_centre, double size) {
  constexpr double kShareOfSize = 0.3;
  constexpr double kDisplayMm = 25;
  const double factor = view.UnitFactor();
  const double edge = (view_centre - size / 2) / factor;
  const double rounded =
      RoundShift(std::abs(edge), std::max(kShareOfSize * size / factor, kDisplayMm * view.scale));
  return std::copysign(rounded, edge) * factor;
}

}  // namespace

int ViewAxis::ScrollHalfRange() const { return std::max(1, (kScrollReach - Extent() / 2) / kScrollStep); }

double TrussView::MmPerLogicalX() const { return ModelWidthOf(*this, horizontal) / horizontal.Extent(); }

double TrussView::MmPerLogicalY() const { return ModelWidthOf(*this, vertical) / vertical.Extent(); }

double TrussView::ModelToLogicalX(double x) const { return std::trunc((x - origin.x) / MmPerLogicalX()); }

double TrussView::ModelToLogicalY(double y) const { return std::trunc((y - origin.y) / MmPerLogicalY()); }

double TrussView::LogicalToModelX(double x) const { return origin.x + MmPerLogicalX() * x; }

double TrussView::LogicalToModelY(double y) const { return origin.y + MmPerLogicalY() * y; }

Bounds TrussView::Visible() const {
  const double left = kScrollStep * horizontal.scroll_position;
  const double bottom = -kScrollStep * vertical.scroll_position;
  return {{left, bottom}, {left + horizontal.Extent(), bottom + vertical.Extent()}};
}

Position TrussView::PixelToLogical(Position pixel) const {
  const Bounds visible = Visible();
  return {visible.min.x + kLogicalPerPixel * pixel.x, visible.max.y - kLogicalPerPixel * pixel.y};
}

Position TrussView::LogicalToPixel(Position logical) const {
  const Bounds visible = Visible();
  return {(logical.x - visible.min.x) / kLogicalPerPixel, (visible.max.y - logical.y) / kLogicalPerPixel};
}

void ResetViewOrigin(TrussView& view) {
  view.horizontal.scroll_position = view.vertical.scroll_position = 0;
  view.origin = {};
}

void ResizeView(TrussView& view, int width, int height) {
  const auto resize = [](ViewAxis& axis, int pixels) {
    axis.pixels = std::max(pixels, 1);
    axis.scroll_position = std::clamp(axis.scroll_position, -axis.ScrollHalfRange(), axis.ScrollHalfRange());
  };
  // A view that has not been shown yet has no corner to keep.
  const bool shown = view.horizontal.pixels > 1 || view.vertical.pixels > 1;
  const Position upper_left = view.LogicalToModel({view.Visible().min.x, view.Visible().max.y});
  resize(view.horizontal, width);
  resize(view.vertical, height);
  if (!shown) return;
  view.origin.x += upper_left.x - view.LogicalToModelX(view.Visible().min.x);
  view.origin.y += upper_left.y - view.LogicalToModelY(view.Visible().max.y);
}

void SetUserUnit(TrussView& view, int unit) {
  view.grid_step = view.grid_step / view.UnitFactor() * LengthUnitAt(unit).millimetres;
  view.unit = unit;
}

void CentreTrussInView(TrussView& view, const TrussModel& model) {
  if (model.nodes.empty()) return;
  const Bounds box = NodeBounds(model);
  // Where the view's centre would be with the model's origin in its lower left corner.
  const Position centre{view.MmPerLogicalX() * view.Visible().Centre().x,
                        view.MmPerLogicalY() * view.Visible().Centre().y};
  view.origin = {box.min.x - CentredEdge(view, centre.x, box.Width()),
                 box.min.y - CentredEdge(view, centre.y, box.Height())};
}

RulerScale RulerStep(const TrussView& view) {
  constexpr double kFractions[] = {0.1, 0.2, 0.25, 0.5, 1};
  const double logical = std::trunc(10 * view.horizontal.LogicalPerDisplayMm());
  const DecimalParts centimetre = DecimalExponent(view.MmPerLogicalX() * logical / view.UnitFactor());
  const auto distance = [&](double fraction) { return std::abs(fraction - centimetre.mantissa); };
  return {std::ranges::min(kFractions, {}, distance), centimetre.exponent};
}

}  // namespace kalvo::truss
