// The lines of the mesh's grid, and the nodes where the contours cross them.
#pragma once

#include <map>
#include <vector>

#include "core/analysis/mesh/mesh.h"
#include "core/geometry/entity/drawing.h"
#include "core/geometry/plane/intersections.h"

namespace kalvo {

// min, min + step, ... by repeated addition, up to the first position at or beyond max.
std::vector<double> GridPositions(double min, double max, double step);

// Every cell between two positions split into 2^level equal parts. The positions themselves stay exact, so
// that a line of the grid has the same coordinate at every level.
std::vector<double> SubdividedPositions(const std::vector<double>& positions, int level);

enum class Direction { kHorizontal, kVertical };

// Where the entity crosses the horizontal or vertical line at `position`. A segment that lies on the line
// gives both its ends.
Crossings CrossGridLine(const Entity& entity, Direction direction, double position);

// Column i is the vertical line at xs()[i], row j the horizontal line at ys()[j].
class BoundaryGrid {
 public:
  BoundaryGrid(const Drawing& drawing, const Box2D& box, double step);
  // Only the lines that meet `active` are crossed with the contours.
  BoundaryGrid(const Drawing& drawing, std::vector<double> xs, std::vector<double> ys, double step,
               const Box2D& active);

  const std::vector<double>& xs() const { return columns_.positions; }
  const std::vector<double>& ys() const { return rows_.positions; }

  // That of the boundary node exactly at the grid point; kInteriorMarker when there is none.
  int MarkerAt(int column, int row) const;

  // Append the boundary nodes on the edge that runs right, or up, from the grid point; its ends included.
  void GatherAlongRow(int column, int row, std::vector<MeshNode>& nodes) const;
  void GatherAlongColumn(int column, int row, std::vector<MeshNode>& nodes) const;
  // Append the corners of contours that lie inside the cell whose lower left is the grid point, off its
  // lines. No line crosses the contour there, so without them the cell would cut the corner off.
  void GatherCorners(int column, int row, std::vector<MeshNode>& nodes) const;

 private:
  struct Lines {
    std::vector<double> positions;
    std::vector<std::vector<MeshNode>> nodes;  // by line
  };

  void Add(MeshNode node);
  void AddCorner(MeshNode node);
  // The nodes of the line that the coordinate lies on, null when it lies on none. A coordinate that misses
  // a line by a rounding error is moved onto it, or it would leave a sliver between itself and the line.
  std::vector<MeshNode>* Snap(Lines& lines, double& coordinate) const;
  // The index of the last line at or before the coordinate.
  static int CellOf(const Lines& lines, double coordinate);

  double step_;
  Lines columns_;
  Lines rows_;
  std::map<std::pair<int, int>, std::vector<MeshNode>> corners_;  // by column and row of the cell
};

}  // namespace kalvo
