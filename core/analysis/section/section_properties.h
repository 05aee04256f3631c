// The geometric properties of a cross-section: area, centroid, moments of inertia and section moduli.
#pragma once

#include "core/geometry/entity/drawing.h"
#include "platform/system/progress.h"

namespace kalvo {

// Millimetres and radians. The principal axes u, v pass through the centroid, turned by alpha against x, y.
struct SectionProperties {
  double area = 0;
  double sy = 0;    // integral of x dA
  double sx = 0;    // integral of y dA
  double iyy0 = 0;  // integral of x^2 dA
  double ixx0 = 0;  // integral of y^2 dA
  double ixy0 = 0;  // integral of x y dA
  double alpha = 0;
  double xc = 0;
  double yc = 0;
  double iy = 0;  // these three about the centroid
  double ix = 0;
  double ixy = 0;
  double iu = 0;  // integral of v^2 dA; u is the principal axis nearer to x
  double iv = 0;
  double iuv = 0;
  double ip = 0;
  double fibre_x = 0;  // from the centroid to the far corner of the box in principal axes
  double fibre_y = 0;
  double wu = 0;
  double wv = 0;

  Point2D Centroid() const { return {xc, yc}; }
  bool operator==(const SectionProperties&) const = default;
};

// Exact for segments, arcs and circles: the integrals over the area that the contours bound, holes taken
// away. Everything is zero when there is no surface or it has no area.
SectionProperties ComputeSectionProperties(const Drawing& drawing, Progress& progress);

// Whether every value is a number: the fourth powers of the coordinates of a section some 1e77 mm across
// are not.
bool HasFiniteValues(const SectionProperties& section);

// From the six integrals to the centroidal and principal values, for an area that is not zero.
void DeriveSectionProperties(SectionProperties& section);

// In [-pi/4, pi/4]; 0 when the product of inertia is negligible.
double PrincipalAngle(double ix, double iy, double ixy);

}  // namespace kalvo
