// Integration of a section over a grid, and the values derived from the integrals.
#include "core/analysis/section/section_properties.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/contour/contour.h"
#include "resources/common/analysis_strings.h"

namespace kalvo {
namespace {

constexpr double kCellsAcross = 100;
// A strip more than a thousand times longer than wide gets coarser cells, or its measuring would take
// hours; the error stays within about one cell across.
constexpr double kMostCells = 1e7;

// A side this much shorter than the other, or than the coordinates, is what rounding leaves of a line;
// cells sized by it would never get across the box.
bool HasArea(const Box2D& box) {
  const double shorter = std::min(box.Width(), box.Height());
  const double longer = std::max(box.Width(), box.Height());
  const double reach = std::abs(box.left) + std::abs(box.bottom);
  return shorter > 1e-5 * longer && shorter > 1e-9 * reach;
}

void AddCell(SectionProperties& section, Point2D centre, double cell_area) {
  section.area += cell_area;
  section.sx += centre.y * cell_area;
  section.sy += centre.x * cell_area;
  section.ixx0 += centre.y * centre.y * cell_area;
  section.iyy0 += centre.x * centre.x * cell_area;
  section.ixy0 += centre.x * centre.y * cell_area;
}

SectionProperties Integrate(const Drawing& drawing, const Box2D& box, Progress& progress) {
  const double h = std::max(std::min(box.Width(), box.Height()) / kCellsAcross,
                            std::sqrt(box.Width()) * std::sqrt(box.Height() / kMostCells));
  const double rows = std::ceil(box.Height() / h);
  SectionProperties section;
  int rows_done = 0;
  for (double y = box.bottom; y < box.top; y += h) {
    for (double x = box.left; x < box.right; x += h) {
      const Point2D centre = Midpoint({x, y}, {x + h, y + h});
      if (PointInSurface(drawing, centre)) AddCell(section, centre, h * h);
    }
    progress.SetPercent(std::min(100, static_cast<int>(++rows_done * 100.0 / rows)));
  }
  return section;
}

void FindExtremeFibres(SectionProperties& section, const Box2D& principal_box) {
  const Point2D centroid = RotateToAxes(section.alpha, section.Centroid());
  const double eu =
      std::max(std::abs(principal_box.left - centroid.x), std::abs(principal_box.right - centroid.x));
  const double ev =
      std::max(std::abs(principal_box.bottom - centroid.y), std::abs(principal_box.top - centroid.y));
  const Point2D corner = RotateToAxes(-section.alpha, {eu, ev});
  section.fibre_x = std::abs(corner.x);
  section.fibre_y = std::abs(corner.y);
  section.wu = section.iu / ev;
  section.wv = section.iv / eu;
}

}  // namespace

SectionProperties ComputeSectionProperties(const Drawing& drawing, Progress& progress) {
  const std::optional<Box2D> box = ContoursBoundingBox(drawing);
  if (!box || !HasArea(*box)) return {};

  progress.SetPhase(analysis_text::kGeometryPhase);
  progress.SetPercent(0);
  SectionProperties section = Integrate(drawing, *box, progress);
  if (section.area == 0) return {};

  DeriveSectionProperties(section);
  FindExtremeFibres(section, *RotatedContoursBoundingBox(drawing, section.alpha));
  return section;
}

void DeriveSectionProperties(SectionProperties& section) {
  section.xc = section.sy / section.area;
  section.yc = section.sx / section.area;
  section.ix = section.ixx0 - section.yc * (section.yc * section.area);
  section.iy = section.iyy0 - section.xc * (section.xc * section.area);
  section.ixy = section.ixy0 - section.area * section.xc * section.yc;
  section.ip = section.ix + section.iy;
  section.alpha = PrincipalAngle(section.ix, section.iy, section.ixy);

  const double c = std::cos(2 * section.alpha);
  const double s = std::sin(2 * section.alpha);
  const double half_difference = (section.ix - section.iy) / 2;
  section.iu = section.ip / 2 + half_difference * c - section.ixy * s;
  section.iv = section.ip / 2 - half_difference * c + section.ixy * s;
  section.iuv = half_difference * s + section.ixy * c;
}

double PrincipalAngle(double ix, double iy, double ixy) {
  if (ixy == 0 || std::abs(ixy) < 1e-6 * std::min(std::abs(ix), std::abs(iy))) return 0;
  if (ix == iy) return std::copysign(kPi / 4, ixy);
  return 0.5 * std::atan(2 * ixy / (iy - ix));
}

}  // namespace kalvo
