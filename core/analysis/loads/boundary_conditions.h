// What holds and loads a plate: fixed points, and runs of fixed or loaded pieces of its boundary.
#pragma once

#include <optional>
#include <vector>

#include "core/analysis/loads/contour_walk.h"

namespace kalvo {

// The numbers are stored in files.
enum class FixingKind { kX = 1, kY = 2, kBoth = 3 };

struct PointFixing {
  FixingKind kind = FixingKind::kBoth;
  Point2D point;

  bool operator==(const PointFixing&) const = default;
};

struct BoundaryFixing : BoundaryPiece {
  FixingKind kind = FixingKind::kBoth;

  bool operator==(const BoundaryFixing&) const = default;
};

struct BoundaryLoad : BoundaryPiece {
  // A temperature in degrees C, or a pressure in N/mm that pulls the boundary outward when positive.
  double value = 0;

  bool operator==(const BoundaryLoad&) const = default;
};

// A run holds the pieces of one pick along a contour; the runs in a list are never empty.
using BoundaryFixingRun = std::vector<BoundaryFixing>;
using BoundaryLoadRun = std::vector<BoundaryLoad>;
using BoundaryFixingList = std::vector<BoundaryFixingRun>;
using BoundaryLoadList = std::vector<BoundaryLoadRun>;
using PointFixingList = std::vector<PointFixing>;

// Empty when the picks enclose no piece.
BoundaryFixingRun CreateBoundaryFixingRun(const Drawing& drawing, const Contour& contour,
                                          const ContourPicks& picks, FixingKind kind);
BoundaryLoadRun CreateBoundaryLoadRun(const Drawing& drawing, const Contour& contour,
                                      const ContourPicks& picks, double value);

// The start and the end of the chain that the pieces form.
Line2D GetBoundaryFixingRunEnds(const BoundaryFixingRun& run);
Line2D GetBoundaryLoadRunEnds(const BoundaryLoadRun& run);

double GetBoundaryLoadRunValue(const BoundaryLoadRun& run);
void SetBoundaryLoadRunValue(BoundaryLoadRun& run, double value);

struct NearestPiece {
  int run = 0;
  int piece = 0;
  double distance = 0;
};

// The searches have no distance limit; the first of equals wins.
std::optional<NearestPiece> FindNearestBoundaryFixing(const Drawing& drawing, const BoundaryFixingList& runs,
                                                      Point2D point);
std::optional<NearestPiece> FindNearestBoundaryLoad(const Drawing& drawing, const BoundaryLoadList& runs,
                                                    Point2D point);
std::optional<NearestPiece> NearestLoadPieceInRun(const Drawing& drawing, const BoundaryLoadRun& run,
                                                  Point2D point);
std::optional<int> FindNearestPointFixing(const PointFixingList& fixings, Point2D point);

}  // namespace kalvo
