// Sampling the outer contours of a section, and searching them for the extremes of the normal stress.
#include "core/analysis/section/boundary_stress.h"

#include "core/analysis/section/nearest.h"

namespace kalvo {
namespace {

constexpr int kChords = 60;

void ForEachOuterEntity(const Drawing& drawing, auto visit) {
  for (const Contour& contour : drawing.surface.outer) {
    for (EntityHandle handle : contour) {
      if (const Entity* entity = drawing.Find(handle)) visit(*entity);
    }
  }
}

// The point of a segment, arc or circle at a fraction of its length.
Point2D PointAlong(const Entity& entity, double fraction) {
  if (const auto* line = entity.As<Line2D>()) return line->p1 + (line->p2 - line->p1) * fraction;
  if (const auto* shape = entity.As<ArcShape>()) {
    return PointAtAngle(shape->arc.Circle(), shape->arc.start_angle + shape->arc.Sweep() * fraction);
  }
  return PointAtAngle(GetEntityCircle(entity).value_or(Circle2D{}), kTwoPi * fraction);
}

// A linear field is largest or least in magnitude at an end of an entity, where a curve is perpendicular
// to the gradient, or on the field's zero line.
class CriticalPoints {
 public:
  CriticalPoints(const SectionStress& stress, Point2D centroid) : stress_(stress), centroid_(centroid) {}

  void Add(const Entity& entity) {
    if (const auto* line = entity.As<Line2D>()) AddSegment(*line);
    if (const auto* circle = entity.As<Circle2D>()) AddCurve(*circle, nullptr);
    if (const auto* shape = entity.As<ArcShape>()) {
      points_.insert(points_.end(), {shape->start, shape->end});
      AddCurve(shape->arc.Circle(), &shape->arc);
    }
  }

  // The equivalent stress at the point that ranks lowest by its normal stress.
  double StressAtLowest(auto rank) const {
    const auto best = IndexOfNearest(points_, [&](Point2D point) { return rank(Sigma(point)); });
    return best ? stress_.ClosedFormEquivalentStress(points_[*best] - centroid_) : 0;
  }

 private:
  double Sigma(Point2D point) const { return stress_.NormalStress(point - centroid_); }

  void AddSegment(const Line2D& line) {
    points_.insert(points_.end(), {line.p2, line.p1});
    const double first = Sigma(line.p1);
    const double second = Sigma(line.p2);
    if (first * second < 0) points_.push_back(line.p1 + (line.p2 - line.p1) * (first / (first - second)));
  }

  // On a circle sigma = sigma(centre) + |gradient| r cos(angle - direction of the gradient).
  void AddCurve(const Circle2D& circle, const Arc2D* arc) {
    const double uphill = AngleOf(stress_.Gradient());
    std::vector<double> angles = {uphill, uphill + kPi};
    const double amplitude = Length(stress_.Gradient()) * circle.radius;
    if (std::abs(Sigma(circle.centre)) < amplitude) {
      const double to_zero = std::acos(-Sigma(circle.centre) / amplitude);
      angles.insert(angles.end(), {uphill + to_zero, uphill - to_zero});
    }
    for (double angle : angles) {
      if (!arc || AngleInArcRange(arc->start_angle, arc->end_angle, angle)) {
        points_.push_back(PointAtAngle(circle, angle));
      }
    }
  }

  const SectionStress& stress_;
  Point2D centroid_;
  std::vector<Point2D> points_;
};

}  // namespace

std::optional<ValueRange> BoundaryStressRange(const Drawing& drawing, const SectionProperties& section,
                                              const Resultants& forces) {
  if (!drawing.surface.exists()) return std::nullopt;
  const SectionStress stress(section, forces);
  std::vector<double> samples;
  ForEachOuterEntity(drawing, [&](const Entity& entity) {
    for (int chord = 0; chord < kChords; ++chord) {
      const Point2D middle = Midpoint(PointAlong(entity, static_cast<double>(chord) / kChords),
                                      PointAlong(entity, (chord + 1.0) / kChords));
      samples.push_back(stress.ClosedFormEquivalentStress(middle - section.Centroid()));
    }
  });
  return FindMinMax(samples);
}

ExtremeFibreStresses StressAtExtremeFibres(const Drawing& drawing, const SectionProperties& section,
                                           const Resultants& forces) {
  const SectionStress stress(section, forces);
  CriticalPoints points(stress, section.Centroid());
  ForEachOuterEntity(drawing, [&](const Entity& entity) { points.Add(entity); });
  return {points.StressAtLowest([](double sigma) { return std::abs(sigma); }),
          points.StressAtLowest([](double sigma) { return -sigma; }),
          points.StressAtLowest([](double sigma) { return sigma; })};
}

}  // namespace kalvo
