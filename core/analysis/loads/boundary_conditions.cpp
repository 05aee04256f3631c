// Making and searching runs of loads and fixings.
#include "core/analysis/loads/boundary_conditions.h"

#include "core/analysis/section/nearest.h"

namespace kalvo {
namespace {

template <class Piece>
std::vector<Piece> MakeRun(const std::vector<BoundaryPiece>& pieces, auto value) {
  std::vector<Piece> run;
  // Fills the base part from the piece and the one member after it from the value; a new member
  // placed before that one would receive the value instead.
  for (const BoundaryPiece& piece : pieces) run.push_back({piece, value});
  return run;
}

Line2D ChainEnds(const auto& run) {
  if (run.empty()) return {};
  // The first piece gives both ends, and each later piece moves the end that it touches. Pieces
  // may point either way: A-B followed by C-B gives A and C. A closed chain A-B, B-C, C-A ends
  // with both at A. Points must be exactly equal, and a piece that touches neither end changes
  // nothing.
  Line2D ends{run[0].first, run[0].second};
  for (auto piece = run.begin() + 1; piece != run.end(); ++piece) {
    if (ends.p1 == piece->first) {
      ends.p1 = piece->second;
    } else if (ends.p2 == piece->first) {
      ends.p2 = piece->second;
    } else if (ends.p1 == piece->second) {
      ends.p1 = piece->first;
    } else if (ends.p2 == piece->second) {
      ends.p2 = piece->first;
    }
  }
  return ends;
}

std::optional<NearestPiece> NearestInRun(const Drawing& drawing, const auto& run, Point2D point) {
  const auto distance = [&](const BoundaryPiece& piece) {
    return Distance(NearestPointOnPiece(drawing, piece, point), point);
  };
  const std::optional<int> piece = IndexOfNearest(run, distance);
  // An empty run has no nearest piece.
  if (!piece) return std::nullopt;
  // The run number 0 is provisional: NearestInList, which knows the place of the run, puts in the
  // real one.
  return NearestPiece{0, *piece, distance(run[*piece])};
}

std::optional<NearestPiece> NearestInList(const Drawing& drawing, const auto& runs, Point2D point) {
  std::optional<NearestPiece> nearest;
  for (int run = 0; run < std::ssize(runs); ++run) {
    const std::optional<NearestPiece> candidate = NearestInRun(drawing, runs[run], point);
    // The strict comparison lets the earlier run win a tie, and empty runs drop out because they
    // give no candidate.
    if (candidate && (!nearest || candidate->distance < nearest->distance)) {
      nearest = NearestPiece{run, candidate->piece, candidate->distance};
    }
  }
  return nearest;
}

}  // namespace

BoundaryFixingRun CreateBoundaryFixingRun(const Drawing& drawing, const Contour& contour,
                                          const ContourPicks& picks, FixingKind kind) {
  // WalkContour chooses the pieces and their order; every piece then gets the same kind.
  return MakeRun<BoundaryFixing>(WalkContour(drawing, contour, picks), kind);
}

BoundaryLoadRun CreateBoundaryLoadRun(const Drawing& drawing, const Contour& contour,
                                      const ContourPicks& picks, double value) {
  return MakeRun<BoundaryLoad>(WalkContour(drawing, contour, picks), value);
}

Line2D GetBoundaryFixingRunEnds(const BoundaryFixingRun& run) { return ChainEnds(run); }
Line2D GetBoundaryLoadRunEnds(const BoundaryLoadRun& run) { return ChainEnds(run); }

// The first piece speaks for the whole run. That holds for runs made or set here, but an archive
// stores a value for each piece, and those may differ.
double GetBoundaryLoadRunValue(const BoundaryLoadRun& run) { return run.empty() ? 0 : run.front().value; }

void SetBoundaryLoadRunValue(BoundaryLoadRun& run, double value) {
  // Changes every piece, so that the value of the first one stays true for the run.
  for (BoundaryLoad& piece : run) piece.value = value;
}

std::optional<NearestPiece> FindNearestBoundaryFixing(const Drawing& drawing, const BoundaryFixingList& runs,
                                                      Point2D point) {
  return NearestInList(drawing, runs, point);
}

std::optional<NearestPiece> FindNearestBoundaryLoad(const Drawing& drawing, const BoundaryLoadList& runs,
                                                    Point2D point) {
  return NearestInList(drawing, runs, point);
}

std::optional<NearestPiece> NearestLoadPieceInRun(const Drawing& drawing, const BoundaryLoadRun& run,
                                                  Point2D point) {
  // The run number in the result is 0 wherever this run stands in its list, so only the piece and
  // the distance are of use.
  return NearestInRun(drawing, run, point);
}

std::optional<int> FindNearestPointFixing(const PointFixingList& fixings, Point2D point) {
  // Squared distances have the same order as distances, and only the index is returned, so no root
  // is needed.
  return IndexOfNearest(fixings,
                        [&](const PointFixing& fixing) { return DistanceSquared(fixing.point, point); });
}

}  // namespace kalvo
