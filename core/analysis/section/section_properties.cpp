// The integrals of a section over the area that its contours bound, and the values derived from them.
#include "core/analysis/section/section_properties.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/geometry/contour/contour.h"
#include "core/geometry/entity/picking.h"
#include "resources/common/analysis_strings.h"

namespace kalvo {
namespace {

// A side this much shorter than the other, or than the coordinates, is what rounding leaves of a line.
bool HasArea(const Box2D& box) {
  const double shorter = std::min(box.Width(), box.Height());
  const double longer = std::max(box.Width(), box.Height());
  const double reach = std::abs(box.left) + std::abs(box.bottom);
  return shorter > 1e-5 * longer && shorter > 1e-9 * reach;
}

// The integrals of 1, x, y, x^2, y^2 and x y over a region, in axes through some origin.
struct AreaIntegrals {
  double a = 0;
  double x = 0;
  double y = 0;
  double xx = 0;
  double yy = 0;
  double xy = 0;

  AreaIntegrals& operator+=(const AreaIntegrals& other) {
    a += other.a, x += other.x, y += other.y;
    xx += other.xx, yy += other.yy, xy += other.xy;
    return *this;
  }
  AreaIntegrals operator*(double k) const { return {a * k, x * k, y * k, xx * k, yy * k, xy * k}; }
  AreaIntegrals operator-() const { return *this * -1; }

  // The same region in axes whose origin lies at -origin: x becomes x + origin.x.
  AreaIntegrals Shifted(Point2D origin) const {
    const auto [u, v] = origin;
    return {a,
            x + u * a,
            y + v * a,
            xx + 2 * u * x + u * u * a,
            yy + 2 * v * y + v * v * a,
            xy + u * y + v * x + u * v * a};
  }
};

// The triangle (0, p, q), negative when it runs clockwise. Summed over the edges of a polygon these are the
// shoelace formulas, exact for any polygon that does not cross itself.
AreaIntegrals OriginTriangle(Point2D p, Point2D q) {
  const double cross = Cross2(p, q);
  return {cross / 2,
          cross / 6 * (p.x + q.x),
          cross / 6 * (p.y + q.y),
          cross / 12 * (p.x * p.x + p.x * q.x + q.x * q.x),
          cross / 12 * (p.y * p.y + p.y * q.y + q.y * q.y),
          cross / 24 * (2 * p.x * p.y + p.x * q.y + q.x * p.y + 2 * q.x * q.y)};
}

// A disc of radius r about the origin.
AreaIntegrals Disc(double r) {
  const double quarter = kPi * r * r * r * r / 4;
  return {kPi * r * r, 0, 0, quarter, quarter, 0};
}

// The sector of radius r about the origin from angle a counter-clockwise to angle b.
AreaIntegrals Sector(double r, double a, double b) {
  const double r3 = r * r * r / 3;
  const double r4 = r * r * r * r / 16;
  const double sweep = b - a;
  const double sines = std::sin(2 * b) - std::sin(2 * a);
  return {
      r * r / 2 * sweep,        r3 * (std::sin(b) - std::sin(a)), r3 * (std::cos(a) - std::cos(b)),
      r4 * (2 * sweep + sines), r4 * (2 * sweep - sines),         r4 * (std::cos(2 * a) - std::cos(2 * b))};
}

// What lies between an arc and its chord, counter-clockwise round it: the sector less the triangle of the
// centre and the two ends. Past a half turn the triangle is negative and the segment the larger part.
AreaIntegrals ArcSegment(const Arc2D& arc, Point2D origin) {
  const double end = arc.start_angle + arc.Sweep();
  const Point2D from = PointAtAngle({{}, arc.radius}, arc.start_angle);
  const Point2D to = PointAtAngle({{}, arc.radius}, end);
  AreaIntegrals segment = Sector(arc.radius, arc.start_angle, end);
  segment += -OriginTriangle(from, to);
  return segment.Shifted(arc.centre - origin);
}

// Of the area that one contour bounds, positive whichever way the contour runs. The chain's vertices
// give a polygon; each arc adds the segment between it and its chord, or takes it away when the chain
// walks the arc from its end to its start.
AreaIntegrals ContourIntegrals(const Drawing& drawing, const Contour& contour, Point2D origin) {
  if (contour.size() == 1) {
    if (const auto* circle = drawing.ShapeOf<Circle2D>(contour[0])) {
      return Disc(circle->radius).Shifted(circle->centre - origin);
    }
  }
  const std::vector<Point2D> vertices = GetContourPolygon(drawing, contour);
  AreaIntegrals sum;
  std::size_t k = 0;
  for (const EntityHandle item : contour) {
    if (k == vertices.size()) break;
    const Entity* entity = drawing.Find(item);
    if (!entity || !GetEntityEndPoint(*entity, 0) || !GetEntityEndPoint(*entity, 1)) continue;
    const Point2D from = vertices[k];
    const Point2D to = vertices[++k % vertices.size()];
    sum += OriginTriangle(from - origin, to - origin);
    if (const auto* arc = entity->As<ArcShape>()) {
      const AreaIntegrals segment = ArcSegment(arc->arc, origin);
      sum += from == arc->start ? segment : -segment;
    }
  }
  return sum.a < 0 ? -sum : sum;
}

// Points of a contour that are not its corners: the middle of every piece, four points of a circle.
std::vector<Point2D> PointsAlong(const Drawing& drawing, const Contour& contour) {
  std::vector<Point2D> points;
  for (const EntityHandle item : contour) {
    const Entity* entity = drawing.Find(item);
    if (!entity) continue;
    if (const auto* segment = entity->As<Line2D>()) {
      points.push_back(Midpoint(segment->p1, segment->p2));
    } else if (const auto* arc = entity->As<ArcShape>()) {
      points.push_back(PointAtAngle(arc->arc.Circle(), arc->arc.start_angle + arc->arc.Sweep() / 2));
    } else if (const auto* circle = entity->As<Circle2D>()) {
      for (const double angle : {0.0, kPi / 2, kPi, 3 * kPi / 2})
        points.push_back(PointAtAngle(*circle, angle));
    }
  }
  return points;
}

// A contour of the surface, with the box around it.
struct Outline {
  const Contour* contour;
  Box2D box;
};

std::vector<Outline> Outlines(const Drawing& drawing, const std::vector<Contour>& contours) {
  std::vector<Outline> outlines;
  for (const Contour& contour : contours)
    outlines.push_back({&contour, ContourBoundingBox(drawing, contour)});
  return outlines;
}

// Contours that neither cross themselves nor each other lie inside one another when any point of the one
// off the other's line lies inside it; one that runs along the other all the way round lies inside it too.
// Of crossing ones, which the calculations refuse, most of the points decide.
bool Encloses(const Drawing& drawing, const Outline& outside, const Outline& inside, double tolerance) {
  const Box2D& a = outside.box;
  const Box2D& b = inside.box;
  if (b.left > a.right + tolerance || b.right < a.left - tolerance || b.bottom > a.top + tolerance ||
      b.top < a.bottom - tolerance) {
    return false;
  }
  const auto on_outside = [&](Point2D point) {
    return std::ranges::any_of(*outside.contour, [&](EntityHandle item) {
      const Entity* entity = drawing.Find(item);
      return entity && DistanceToEntity(*entity, point).squared <= tolerance * tolerance;
    });
  };
  int votes = 0;
  for (const Point2D point : PointsAlong(drawing, *inside.contour)) {
    if (!on_outside(point)) votes += PointInContour(drawing, *outside.contour, point) ? 1 : -1;
  }
  return votes >= 0;
}

// The contours of a list that lie in no other of the list: their insides cover the list's union once.
// Of two that run along each other the first counts.
std::vector<std::size_t> Outermost(const Drawing& drawing, const std::vector<Outline>& outlines,
                                   double tolerance) {
  std::vector<std::size_t> outermost;
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    bool covered = false;
    for (std::size_t j = 0; j < outlines.size() && !covered; ++j) {
      covered = j != i && Encloses(drawing, outlines[j], outlines[i], tolerance) &&
                !(i < j && Encloses(drawing, outlines[i], outlines[j], tolerance));
    }
    if (!covered) outermost.push_back(i);
  }
  return outermost;
}

// The material is what lies inside an outer contour and inside no inner one, as for a point of the surface:
// a hole outside the outer contours takes nothing away, an island within a hole adds nothing. The sum
// runs over the outermost contours of each kind, and takes away the overlap of each outer one with each
// hole: the hole when it lies inside, all of the outer one when that lies in the hole.
AreaIntegrals SurfaceIntegrals(const Drawing& drawing, Point2D origin, double tolerance, Progress& progress) {
  const Surface& surface = drawing.surface;
  const std::size_t count = surface.outer.size() + surface.inner.size();
  std::size_t done = 0;
  const auto integrate = [&](const std::vector<Contour>& contours) {
    std::vector<AreaIntegrals> integrals;
    for (const Contour& contour : contours) {
      integrals.push_back(ContourIntegrals(drawing, contour, origin));
      progress.SetPercent(static_cast<int>(++done * 100 / count));
    }
    return integrals;
  };
  const std::vector<AreaIntegrals> outer = integrate(surface.outer);
  const std::vector<AreaIntegrals> inner = integrate(surface.inner);

  const std::vector<Outline> outer_outlines = Outlines(drawing, surface.outer);
  const std::vector<Outline> inner_outlines = Outlines(drawing, surface.inner);
  const std::vector<std::size_t> holes = Outermost(drawing, inner_outlines, tolerance);
  AreaIntegrals sum;
  for (const std::size_t o : Outermost(drawing, outer_outlines, tolerance)) {
    sum += outer[o];
    for (const std::size_t h : holes) {
      if (Encloses(drawing, outer_outlines[o], inner_outlines[h], tolerance)) {
        sum += -inner[h];
      } else if (Encloses(drawing, inner_outlines[h], outer_outlines[o], tolerance)) {
        sum += -outer[o];
      }
    }
  }
  return sum;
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

bool HasFiniteValues(const SectionProperties& section) {
  return std::ranges::all_of(
      std::initializer_list<double>{section.area,    section.sy,      section.sx,    section.iyy0,
                                    section.ixx0,    section.ixy0,    section.alpha, section.xc,
                                    section.yc,      section.iy,      section.ix,    section.ixy,
                                    section.iu,      section.iv,      section.iuv,   section.ip,
                                    section.fibre_x, section.fibre_y, section.wu,    section.wv},
      [](double value) { return std::isfinite(value); });
}

SectionProperties ComputeSectionProperties(const Drawing& drawing, Progress& progress) {
  const std::optional<Box2D> box = ContoursBoundingBox(drawing);
  if (!box || !HasArea(*box)) return {};

  progress.SetPhase(analysis_text::kGeometryPhase);
  progress.SetPercent(0);
  // About the middle of the box, so that the sums keep the digits of the section and not of its place.
  const Point2D origin = box->Centre();
  const double longer = std::max(box->Width(), box->Height());
  const double reach = std::max(
      {std::abs(box->left), std::abs(box->right), std::abs(box->top), std::abs(box->bottom), longer});
  const AreaIntegrals sum = SurfaceIntegrals(drawing, origin, 1e-9 * reach, progress).Shifted(origin);

  // A chain that only runs to and fro along a line encloses nothing but the rounding of its coordinates.
  std::size_t pieces = 0;
  for (const auto* contours : {&drawing.surface.outer, &drawing.surface.inner}) {
    for (const Contour& contour : *contours) pieces += contour.size();
  }
  const double rounding =
      16 * std::numeric_limits<double>::epsilon() * static_cast<double>(pieces) * reach * longer;
  if (!(sum.a > std::max(1e-9 * box->Width() * box->Height(), rounding))) return {};

  SectionProperties section{
      .area = sum.a, .sy = sum.x, .sx = sum.y, .iyy0 = sum.xx, .ixx0 = sum.yy, .ixy0 = sum.xy};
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
