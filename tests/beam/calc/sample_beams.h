// Beams for the tests and benchmarks of the calculations: steel with E = 200000, nu = 0.25, rho = 7800.
#pragma once

#include <cmath>
#include <numbers>

#include "beam/model/beam.h"
#include "core/geometry/entity/builders.h"

namespace kalvo::beam {

// Exact values and no drawing, so nothing is meshed.
inline SegmentSection ExactRound(double diameter) {
  SegmentSection section;
  section.properties.area = std::numbers::pi * diameter * diameter / 4;
  section.properties.iu = section.properties.iv = std::numbers::pi * std::pow(diameter, 4) / 64;
  // The factor 80000 is G = E / (2 (1 + nu)) = 200000 / 2.5, and a circle's polar moment is twice
  // iu. A diameter of 40 gives 2 * 125664 mm^4 and so 2.01e10 N mm^2.
  section.torsional_stiffness = 80000 * 2 * section.properties.iu;
  return section;
}

// iu takes the cube of the height and serves bending in the vertical plane, iv the cube of the
// width: 100 by 10 gives 8333 and 833333. The torsional stiffness keeps its default, so the
// section suits bending only.
inline SegmentSection ExactRectangle(double width, double height) {
  SegmentSection section;
  section.properties.area = width * height;
  section.properties.iu = width * std::pow(height, 3) / 12;
  section.properties.iv = height * std::pow(width, 3) / 12;
  return section;
}

// The torsional stiffness is not set here: a test that twists such a shaft first fills it with
// SegmentStiffnessByTorsion.
inline SegmentSection DrawnRound(double diameter) {
  SegmentSection section;
  section.drawing.surface.outer = {
      {BuildCircleCentreRadius(section.drawing, kFinite, {0, 0}, {diameter / 2, 0}, {})}};
  Progress silent;
  section.properties = ComputeSectionProperties(section.drawing, silent);
  return section;
}

// Centred on the origin, `height` along y.
inline SegmentSection DrawnRectangle(double width, double height) {
  SegmentSection section;
  const Point2D corners[] = {
      {-width / 2, -height / 2}, {width / 2, -height / 2}, {width / 2, height / 2}, {-width / 2, height / 2}};
  Contour outline;
  // The remainder leads the last side back to the first corner, which closes the outline.
  for (int i = 0; i < 4; ++i)
    outline.push_back(section.drawing.Add(NewSegmentEntity({corners[i], corners[(i + 1) % 4]})));
  section.drawing.surface.outer = {outline};
  Progress silent;
  section.properties = ComputeSectionProperties(section.drawing, silent);
  return section;
}

// A drawn round with a round hole centred at x on its axis, as a file may hold it: with the stiffness of
// the plain round.
inline SegmentSection DrawnRoundWithHole(double diameter, double hole_x, double hole_radius) {
  SegmentSection section = DrawnRound(diameter);
  section.drawing.surface.inner = {
      {BuildCircleCentreRadius(section.drawing, kFinite, {hole_x, 0}, {hole_x + hole_radius, 0}, {})}};
  Progress silent;
  // DrawnRound took its properties without the hole, so they are computed again once the inner
  // contour is in place.
  section.properties = ComputeSectionProperties(section.drawing, silent);
  section.torsional_stiffness = 80000 * std::numbers::pi * std::pow(diameter, 4) / 32;
  return section;
}

// Builds a beam by chained calls on one object. Segments are laid end to end in the order of the
// calls, and other positions count from the left end. A chain that starts from a temporary has to
// be copied or turned into a Beam within the same statement, because the calls return references
// to it.
class SampleBeam {
 public:
  SampleBeam& Segment(double length, SegmentSection section) {
    // The side of a square of the same area: 35.4 for a round of 40.
    const double size = std::sqrt(section.properties.area);
    InsertSegment(beam_,
                  {.x_start = beam_.x_right, .length = length, .size = size, .section = std::move(section)});
    return *this;
  }
  SampleBeam& ClampLeft() {
    beam_.clamped_left = true;
    return *this;
  }
  SampleBeam& ClampRight() {
    beam_.clamped_right = true;
    return *this;
  }
  SampleBeam& Supports(std::initializer_list<double> positions) {
    for (const double position : positions) AddBeamSupport(beam_, {SupportType::kHinge, position});
    return *this;
  }
  SampleBeam& Spring(double position, double stiffness) {
    AddBeamSupport(beam_, {SupportType::kElastic, position, stiffness});
    return *this;
  }
  // The angle is in degrees: 0 puts the whole modulus, with its sign, into the vertical plane and
  // 90 into the horizontal one.
  SampleBeam& Item(ItemKind kind, double position, double modulus, double angle = 0) {
    BeamItem item{.kind = kind, .position = position};
    SetItemModulusAndAngle(item, modulus, angle);
    AddBeamItem(beam_, item);
    return *this;
  }
  SampleBeam& Force(double position, double vertical) {
    return Item(ItemKind::kRadialForce, position, vertical);
  }
  SampleBeam& Mass(double position, double mass) { return Item(ItemKind::kMass, position, mass); }
  SampleBeam& Disc(double position, double inertia) { return Item(ItemKind::kInertia, position, inertia); }
  SampleBeam& Torque(double position, double moment) {
    return Item(ItemKind::kTorsionMoment, position, moment);
  }
  // Stored as given, so reversed and empty loads reach the calculation as they are.
  SampleBeam& Load(const DistributedLoad& load) {
    beam_.loads.push_back(load);
    return *this;
  }

  operator Beam() const { return beam_; }

 private:
  Beam beam_;
};

// 1000 mm long and 40 mm thick.
inline SampleBeam Shaft() { return SampleBeam().Segment(1000, ExactRound(40)); }
inline SampleBeam SimplySupported() { return Shaft().Supports({0, 1000}); }

}  // namespace kalvo::beam
