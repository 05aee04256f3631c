// Crossing the contours with the grid lines.
#include "core/analysis/mesh/boundary_grid.h"

#include <algorithm>
#include <limits>

#include "core/geometry/plane/intersections.h"

namespace kalvo {
namespace {

// Multiplied by the step in Snap, so the tolerance scales with the grid: a step of 10 gives 1e-5.
constexpr double kSnapDistance = 1e-6;  // in steps
constexpr double kEverywhere = std::numeric_limits<double>::infinity();

struct MarkedEntity {
  const Entity* entity;
  int marker;
};

// The outer contours first, so that a point shared with a hole counts as outer.
std::vector<MarkedEntity> ContourEntities(const Drawing& drawing) {
  // The entries point into the drawing, which must stay unchanged while the list is in use.
  // Handles that the drawing does not find are skipped.
  std::vector<MarkedEntity> entities;
  const auto add = [&](const Contour& contour, int marker) {
    for (EntityHandle handle : contour) {
      if (const Entity* entity = drawing.Find(handle)) entities.push_back({entity, marker});
    }
  };
  for (const Contour& contour : drawing.surface.outer) add(contour, kOuterMarker);
  int marker = kFirstHoleMarker;
  // The marker advances for each inner contour, even one that yields no entities, so it follows
  // from the contour's place in `surface.inner` alone.
  for (const Contour& contour : drawing.surface.inner) add(contour, marker++);
  return entities;
}

}  // namespace

Crossings CrossGridLine(const Entity& entity, Direction direction, double position) {
  const bool horizontal = direction == Direction::kHorizontal;
  if (const auto* line = entity.As<Line2D>()) {
    const auto crossing =
        horizontal ? IntersectHorizontalSegment(position, *line) : IntersectVerticalSegment(position, *line);
    if (!crossing) return {};
    return crossing->along ? Crossings{2, {line->p1, line->p2}} : Crossings{1, {crossing->point}};
  }
  if (const auto* circle = entity.As<Circle2D>()) {
    return horizontal ? IntersectHorizontalCircle(position, *circle)
                      : IntersectVerticalCircle(position, *circle);
  }
  if (const auto* shape = entity.As<ArcShape>()) {
    return horizontal ? IntersectHorizontalArc(position, shape->arc, shape->start, shape->end)
                      : IntersectVerticalArc(position, shape->arc);
  }
  return {};
}

// Positions 0, 1, 3 at level 1 become 0, 0.5, 1, 2, 3. Part 0 adds exactly zero, which keeps the
// original lines exact. The last position starts no cell and is appended separately, so the list
// must not be empty.
std::vector<double> SubdividedPositions(const std::vector<double>& positions, int level) {
  const int parts = 1 << level;
  std::vector<double> subdivided;
  for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
    const double width = positions[i + 1] - positions[i];
    for (int part = 0; part < parts; ++part) subdivided.push_back(positions[i] + width * part / parts);
  }
  subdivided.push_back(positions.back());
  return subdivided;
}

// From 0 to 2.5 in steps of 1 this gives 0, 1, 2, 3. The step must be positive, or the loop would
// not end; when max is not above min, the result is min alone.
std::vector<double> GridPositions(double min, double max, double step) {
  std::vector<double> positions = {min};
  while (positions.back() < max) positions.push_back(positions.back() + step);
  return positions;
}

BoundaryGrid::BoundaryGrid(const Drawing& drawing, const Box2D& box, double step)
    : BoundaryGrid(drawing, GridPositions(box.left, box.right, step),
                   GridPositions(box.bottom, box.top, step), step,
                   {-kEverywhere, kEverywhere, kEverywhere, -kEverywhere}) {}

BoundaryGrid::BoundaryGrid(const Drawing& drawing, std::vector<double> columns, std::vector<double> rows,
                           double step, const Box2D& active)
    : step_(step), columns_{std::move(columns)}, rows_{std::move(rows)} {
  // Snap hands out pointers into these lists by line index, so each line needs its list before the
  // first Add. The lists of lines are not resized afterwards, which keeps those pointers valid.
  columns_.nodes.resize(xs().size());
  rows_.nodes.resize(ys().size());
  const std::vector<MarkedEntity> entities = ContourEntities(drawing);
  for (Direction direction : {Direction::kHorizontal, Direction::kVertical}) {
    const bool horizontal = direction == Direction::kHorizontal;
    for (double position : horizontal ? ys() : xs()) {
      if (horizontal ? position < active.bottom || position > active.top
                     : position < active.left || position > active.right) {
        continue;
      }
      for (const auto& [entity, marker] : entities) {
        // A crossing at a grid point can turn up for both its row and its column; Add files it
        // under both lines the first time and drops the repeat.
        for (Point2D point : CrossGridLine(*entity, direction, position)) Add({point, marker});
      }
    }
  }
  for (const auto& [entity, marker] : entities) {
    // A full circle has no ends, so it contributes no corners. The end shared by two neighbouring
    // entities arrives twice and is stored once by AddCorner.
    if (!entity->As<Line2D>() && !entity->As<ArcShape>()) continue;
    for (int end : {0, 1}) {
      if (const std::optional<Point2D> point = GetEntityEndPoint(*entity, end)) AddCorner({*point, marker});
    }
  }
}

int BoundaryGrid::MarkerAt(int column, int row) const {
  for (const MeshNode& node : rows_.nodes[row]) {
    // Exact comparison works because Add has already replaced a coordinate within tolerance of a
    // line by that line's own position.
    if (node.point.x == xs()[column]) return node.marker;
  }
  return kInteriorMarker;
}

void BoundaryGrid::GatherAlongRow(int column, int row, std::vector<MeshNode>& nodes) const {
  for (const MeshNode& node : rows_.nodes[row]) {
    // Both limits are inclusive, so a node at a grid point is gathered for the edges on either
    // side of it. The column must not be the last, since its right neighbour is read.
    if (xs()[column] <= node.point.x && node.point.x <= xs()[column + 1]) nodes.push_back(node);
  }
}

void BoundaryGrid::GatherAlongColumn(int column, int row, std::vector<MeshNode>& nodes) const {
  for (const MeshNode& node : columns_.nodes[column]) {
    if (ys()[row] <= node.point.y && node.point.y <= ys()[row + 1]) nodes.push_back(node);
  }
}

void BoundaryGrid::Add(MeshNode node) {
  // Both Snap calls finish before the loop body runs, and each may move the point. Either list
  // therefore receives the same, fully snapped node. On a repeated point the first marker stays,
  // which is why the outer contours have to come first.
  for (std::vector<MeshNode>* line : {Snap(columns_, node.point.x), Snap(rows_, node.point.y)}) {
    if (line && std::ranges::count(*line, node.point, &MeshNode::point) == 0) line->push_back(node);
  }
}

void BoundaryGrid::GatherCorners(int column, int row, std::vector<MeshNode>& nodes) const {
  if (const auto found = corners_.find({column, row}); found != corners_.end()) {
    nodes.insert(nodes.end(), found->second.begin(), found->second.end());
  }
}

// A corner on a grid line is a crossing already.
void BoundaryGrid::AddCorner(MeshNode node) {
  // The copy takes the changes that Snap makes; a corner that is kept retains its own coordinates.
  Point2D snapped = node.point;
  if (Snap(columns_, snapped.x) || Snap(rows_, snapped.y)) return;
  std::vector<MeshNode>& cell = corners_[{CellOf(columns_, node.point.x), CellOf(rows_, node.point.y)}];
  if (std::ranges::count(cell, node.point, &MeshNode::point) == 0) cell.push_back(node);
}

// With lines at 0, 1, 2, a coordinate of 1.5 finds the line at 2 and returns 1. A coordinate
// exactly on a line belongs to the cell that starts there, and one before the first line gives -1.
int BoundaryGrid::CellOf(const Lines& lines, double coordinate) {
  return std::ranges::upper_bound(lines.positions, coordinate) - lines.positions.begin() - 1;
}

std::vector<MeshNode>* BoundaryGrid::Snap(Lines& lines, double& coordinate) const {
  const double tolerance = kSnapDistance * step_;
  // The search finds the first line not below the tolerance band, and the next test checks that it
  // is not above it either. With a step of 10 and a line at 20, the coordinate 20.000004 is
  // searched from 19.999994, finds 20 and becomes 20. The negated comparison also turns a NaN
  // coordinate away.
  const auto line = std::ranges::lower_bound(lines.positions, coordinate - tolerance);
  if (line == lines.positions.end() || !(*line <= coordinate + tolerance)) return nullptr;
  coordinate = *line;
  return &lines.nodes[line - lines.positions.begin()];
}

}  // namespace kalvo
