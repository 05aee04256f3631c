// Ruppert's refinement with Üngör's off-centres: a flat triangle gets a point at the apex of the smallest
// well-shaped triangle over its shortest edge, or at its circumcentre when that is nearer; a contour edge
// whose diametral circle holds a point that is to be added, or a vertex, is split instead, at a distance
// from a sharp corner that is a power of two, so that the splits about the corner stay on circles.
#include "core/analysis/mesh/refinement.h"

#include <algorithm>
#include <cmath>

#include "core/analysis/mesh/predicates.h"
#include "core/geometry/plane/angles.h"

namespace kalvo {
namespace {

// Corners sharper than this are left as they are: refining them would not end.
constexpr double kAcuteCorner = DegToRad(60);
// A point that is to be added looks for contour edges that it would crowd among this many triangles.
constexpr int kLargestCavity = 64;

Point2D Circumcentre(const std::array<Point2D, 3>& p) {
  const Point2D b = p[1] - p[0], c = p[2] - p[0];
  const double d = 2 * Cross2(b, c);
  const double bb = Dot2(b, b), cc = Dot2(c, c);
  return p[0] + Point2D{(c.y * bb - b.y * cc) / d, (b.x * cc - c.x * bb) / d};
}

// Whether the point lies inside the circle on the segment as diameter.
bool InDiametralCircle(Point2D a, Point2D b, Point2D point) { return Dot2(a - point, b - point) < 0; }

class Refiner {
 public:
  Refiner(MeshPlan& plan, const ContourPieces& pieces, const CellTree& tree, const RefinementLimits& limits)
      : plan_(plan), mesh_(plan.triangulation), pieces_(pieces), tree_(tree), limits_(limits) {}

  void Run() {
    mesh_.TakeChanged();
    mesh_.KeepChanged(true);
    MarkAcuteCorners();
    for (const auto& [key, subsegment] : plan_.subsegments) {
      segments_.emplace_back(static_cast<int>(key >> 32), static_cast<int>(static_cast<std::uint32_t>(key)));
    }
    std::ranges::sort(segments_);
    SplitEncroachedSegments();
    for (int t = 0; t < mesh_.TriangleCount(); ++t) Queue(t);
    for (std::size_t head = 0; head < queue_.size(); ++head) {
      if (mesh_.VertexCount() >= limits_.vertices) break;
      const int triangle = queue_[head];
      queued_[triangle] = false;
      Process(triangle);
      SplitEncroachedSegments();
      QueueChanged();
    }
    mesh_.KeepChanged(false);
  }

 private:
  void Queue(int triangle) {
    if (triangle >= std::ssize(queued_)) queued_.resize(mesh_.TriangleCount() + 1024, false);
    if (queued_[triangle] || !mesh_.TriangleAt(triangle).inside) return;
    queued_[triangle] = true;
    queue_.push_back(triangle);
  }

  void QueueChanged() {
    for (int triangle : mesh_.TakeChanged()) Queue(triangle);
  }

  void MarkAcuteCorners() {
    for (int v = 0; v < mesh_.VertexCount(); ++v) {
      VertexInfo& info = plan_.vertices[v];
      if (info.pieces[1] < 0) continue;
      double angle = 0;
      mesh_.ForEachAround(v, [&](int triangle, int k) {
        if (!mesh_.TriangleAt(triangle).inside) return;
        const auto p = mesh_.CornersOf(triangle);
        angle += AngleBetween(p[(k + 1) % 3] - p[k], p[(k + 2) % 3] - p[k]);
      });
      info.acute = angle > 0 && angle < kAcuteCorner;
    }
  }

  std::optional<Triangulation::Edge> EdgeBetween(int a, int b) const {
    if (auto edge = mesh_.FindEdge(a, b)) return edge;
    return mesh_.FindEdge(b, a);
  }

  // By the corner opposite it in a triangle inside.
  bool Encroached(int a, int b) const {
    const std::optional<Triangulation::Edge> edge = EdgeBetween(a, b);
    if (!edge) return false;
    for (const Triangulation::Edge side : {*edge, mesh_.Twin(*edge)}) {
      if (side.triangle < 0 || !mesh_.TriangleAt(side.triangle).inside) continue;
      const int apex = mesh_.TriangleAt(side.triangle).corners[side.index];
      if (InDiametralCircle(mesh_.PointOf(a), mesh_.PointOf(b), mesh_.PointOf(apex))) return true;
    }
    return false;
  }

  void SplitEncroachedSegments() {
    while (!segments_.empty()) {
      const auto [a, b] = segments_.back();
      segments_.pop_back();
      if (!plan_.subsegments.contains(EdgeKey(a, b)) || !Encroached(a, b)) continue;
      SplitSegment(a, b);
    }
  }

  bool IsEndOf(int vertex, int piece) const {
    return plan_.piece_ends[piece][0] == vertex || plan_.piece_ends[piece][1] == vertex;
  }

  // Splits the held edge between the vertices; false when it is too short, or the split point cannot be
  // placed.
  bool SplitSegment(int a, int b) {
    const Point2D pa = mesh_.PointOf(a), pb = mesh_.PointOf(b);
    const double length = Distance(pa, pb);
    if (length < 2 * limits_.shortest_edge) return false;
    const std::optional<Triangulation::Edge> edge = EdgeBetween(a, b);
    if (!edge) return false;
    const auto found = plan_.subsegments.find(EdgeKey(a, b));
    Subsegment subsegment = found != plan_.subsegments.end() ? found->second : Subsegment{};
    if (subsegment.piece < 0) subsegment.piece = plan_.vertices[a].pieces[0];
    const double u_a = subsegment.from == a ? subsegment.u_from : subsegment.u_to;
    const double u_b = subsegment.from == a ? subsegment.u_to : subsegment.u_from;
    double u = (u_a + u_b) / 2;
    Point2D point = Midpoint(pa, pb);
    if (subsegment.piece >= 0 && found != plan_.subsegments.end()) {
      const ContourPiece& piece = pieces_.pieces[subsegment.piece];
      const bool sharp_a = plan_.vertices[a].acute && IsEndOf(a, subsegment.piece);
      const bool sharp_b = plan_.vertices[b].acute && IsEndOf(b, subsegment.piece);
      if (!piece.Curved() && sharp_a != sharp_b) {
        const double shell = std::exp2(std::round(std::log2(length / 2)));
        const double fraction = shell / length;
        point = sharp_a ? pa + (pb - pa) * fraction : pb + (pa - pb) * fraction;
        u = sharp_a ? u_a + (u_b - u_a) * fraction : u_b + (u_a - u_b) * fraction;
      } else {
        point = piece.At(u);
      }
    }
    int vertex = mesh_.SplitEdge(*edge, point);
    // An arc bulges over the flat triangle beside its chord.
    if (vertex < 0) vertex = InsertBeyond(*edge, point);
    if (vertex < 0) return false;
    VertexInfo info;
    info.pieces = {subsegment.piece, -1};
    info.marker = subsegment.piece >= 0 ? pieces_.pieces[subsegment.piece].marker : plan_.vertices[a].marker;
    plan_.vertices.resize(mesh_.VertexCount());
    plan_.vertices[vertex] = info;
    if (found != plan_.subsegments.end()) {
      plan_.subsegments.erase(found);
      plan_.subsegments[EdgeKey(a, vertex)] = {subsegment.piece, a, u_a, u};
      plan_.subsegments[EdgeKey(vertex, b)] = {subsegment.piece, vertex, u, u_b};
    }
    segments_.emplace_back(a, vertex);
    segments_.emplace_back(vertex, b);
    return true;
  }

  // Whether the segment from x to y meets the inside of the triangle a, p, b, none of whose corners it
  // reaches: it crosses one of the sides at p, or passes through p.
  static bool MeetsBulge(Point2D a, Point2D p, Point2D b, Point2D x, Point2D y) {
    const auto crosses = [&](Point2D c, Point2D d) {
      return Orientation(c, d, x) * Orientation(c, d, y) < 0 &&
             Orientation(x, y, c) * Orientation(x, y, d) < 0;
    };
    if (crosses(a, p) || crosses(p, b)) return true;
    return Orientation(x, y, p) == 0 && Dot2(x - p, y - p) < 0;
  }

  // Places a vertex at a point of the curve beyond the triangles of its held chord from a to b: the chord
  // is let go, the point inserted and the chords to it held, and the triangles between the chord and them
  // go to the other side. -1, and nothing done, where that triangle holds a vertex or another held edge
  // crosses it.
  int InsertBeyond(Triangulation::Edge edge, Point2D point) {
    const int a = mesh_.EdgeStart(edge), b = mesh_.EdgeEnd(edge);
    const Point2D pa = mesh_.PointOf(a), pb = mesh_.PointOf(b);
    const int side = Orientation(pa, pb, point);
    if (side == 0) return -1;
    // The triangle to the left of an edge is its own, the one to the right its twin's.
    const Triangulation::Edge near = side > 0 ? edge : mesh_.Twin(edge);
    const Triangulation::Edge far = side > 0 ? mesh_.Twin(edge) : edge;
    if (near.triangle < 0 || far.triangle < 0) return -1;
    const bool near_inside = mesh_.TriangleAt(near.triangle).inside;
    const bool far_inside = mesh_.TriangleAt(far.triangle).inside;
    // The triangles that meet the bulge between the chord and the point.
    std::vector<int> met = {near.triangle};
    for (std::size_t i = 0; i < met.size(); ++i) {
      if (met.size() > kLargestCavity) return -1;
      const Triangulation::Triangle& here = mesh_.TriangleAt(met[i]);
      for (int k = 0; k < 3; ++k) {
        const int corner = here.corners[k];
        if (corner == a || corner == b) continue;
        const Point2D c = mesh_.PointOf(corner);
        if (Orientation(pa, point, c) * side <= 0 && Orientation(point, pb, c) * side <= 0 &&
            Orientation(pb, pa, c) * side <= 0) {
          return -1;
        }
      }
      for (int e = 0; e < 3; ++e) {
        const int from = here.corners[(e + 1) % 3], to = here.corners[(e + 2) % 3];
        if (EdgeKey(from, to) == EdgeKey(a, b)) continue;
        if (!MeetsBulge(pa, point, pb, mesh_.PointOf(from), mesh_.PointOf(to))) continue;
        const int next = here.neighbours[e];
        if ((here.held >> e & 1) || next < 0) return -1;
        if (std::ranges::count(met, next) == 0) met.push_back(next);
      }
    }
    QueueChanged();
    mesh_.Release(edge);
    const int before = mesh_.VertexCount();
    const int vertex = mesh_.Insert(point, mesh_.Locate(point, near.triangle));
    if (vertex < before) {
      mesh_.Hold(a, b);
      return -1;
    }
    mesh_.Hold(a, vertex);
    mesh_.Hold(vertex, b);

    // The sides of the new chords first, then what lies beyond them as the triangles about it that did not
    // change.
    std::vector<int> changed = mesh_.TakeChanged();
    std::ranges::sort(changed);
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    std::vector<int> side_of(changed.size(), -1);
    std::vector<int> reached;
    const auto reach = [&](int triangle, bool inside) {
      const auto found = std::ranges::lower_bound(changed, triangle);
      if (found == changed.end() || *found != triangle) return;
      int& known = side_of[found - changed.begin()];
      if (known >= 0) return;
      known = inside;
      mesh_.SetInside(triangle, inside);
      reached.push_back(triangle);
    };
    for (const auto& [from, to, other] : {std::tuple{a, vertex, b}, {vertex, b, a}}) {
      const std::optional<Triangulation::Edge> chord = mesh_.FindEdge(from, to);
      if (!chord) continue;
      // Its own triangle lies to the left of it, in the bulge when the other end does.
      const bool left_in_bulge =
          Orientation(mesh_.PointOf(from), mesh_.PointOf(to), mesh_.PointOf(other)) > 0;
      reach(chord->triangle, left_in_bulge ? far_inside : near_inside);
      const Triangulation::Edge twin = mesh_.Twin(*chord);
      if (twin.triangle >= 0) reach(twin.triangle, left_in_bulge ? near_inside : far_inside);
    }
    for (int triangle : changed) {
      const Triangulation::Triangle& here = mesh_.TriangleAt(triangle);
      for (int e = 0; e < 3; ++e) {
        const int next = here.neighbours[e];
        if ((here.held >> e & 1) || next < 0 || std::ranges::binary_search(changed, next)) continue;
        reach(triangle, mesh_.TriangleAt(next).inside);
      }
    }
    for (std::size_t i = 0; i < reached.size(); ++i) {
      const Triangulation::Triangle& here = mesh_.TriangleAt(reached[i]);
      for (int e = 0; e < 3; ++e) {
        if (!(here.held >> e & 1) && here.neighbours[e] >= 0) reach(here.neighbours[e], here.inside);
      }
    }
    for (int triangle : changed) Queue(triangle);
    return vertex;
  }

  // Both ends of the edge lie on pieces that meet at a sharp corner.
  bool NearSharpCorner(int a, int b) const {
    for (int first : plan_.vertices[a].pieces) {
      for (int second : plan_.vertices[b].pieces) {
        if (first < 0 || second < 0 || first == second) continue;
        for (int corner : plan_.piece_ends[first]) {
          if (corner >= 0 && plan_.vertices[corner].acute && IsEndOf(corner, second)) return true;
        }
      }
    }
    return false;
  }

  void Process(int triangle) {
    const Triangulation::Triangle& t = mesh_.TriangleAt(triangle);
    if (!t.inside) return;
    const auto p = mesh_.CornersOf(triangle);
    const std::array<double, 3> lengths = {Distance(p[1], p[2]), Distance(p[2], p[0]), Distance(p[0], p[1])};
    const int shortest = static_cast<int>(std::ranges::min_element(lengths) - lengths.begin());
    const double twice_area = Cross2(p[1] - p[0], p[2] - p[0]);
    if (!(twice_area > 0)) return;
    const double radius = lengths[0] * lengths[1] * lengths[2] / (2 * twice_area);
    const bool flat = lengths[shortest] < 2 * radius * std::sin(limits_.smallest_angle);
    // No cell is smaller than the finest, nor than its share where the triangles follow a finer tree.
    const double finest = tree_.SizeOf({tree_.depth(), 0, 0}) * (limits_.finer ? limits_.finer_share : 1);
    const Point2D centre = (p[0] + p[1] + p[2]) / 3;
    bool large = radius > limits_.size_factor * finest &&
                 radius > limits_.size_factor * limits_.CellSizeAt(tree_, centre);
    // The contour edge that the triangle stands on too deep, if any.
    int deep_on = -1;
    if (!flat && !large && t.held != 0 && std::isfinite(limits_.deepest_on_contour)) {
      const double cell = limits_.CellSizeAt(tree_, centre);
      for (int e = 0; e < 3 && deep_on < 0; ++e) {
        if ((t.held >> e & 1) && twice_area > limits_.deepest_on_contour * cell * lengths[e]) deep_on = e;
      }
      large = deep_on >= 0;
    }
    if (!flat && !large) return;
    if (lengths[shortest] < limits_.shortest_edge) return;
    const int a = t.corners[(shortest + 1) % 3], b = t.corners[(shortest + 2) % 3];
    if (!large && NearSharpCorner(a, b)) return;

    // A triangle too deep on a contour is split halfway from the edge to its apex: its circumcentre,
    // nearer to the edge, would split the edge instead.
    Point2D point = deep_on < 0 ? Circumcentre(p)
                                : Midpoint(Midpoint(p[(deep_on + 1) % 3], p[(deep_on + 2) % 3]), p[deep_on]);
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
    if (flat) {
      const Point2D middle = Midpoint(p[(shortest + 1) % 3], p[(shortest + 2) % 3]);
      const double off_centre = lengths[shortest] / 2 / std::tan(limits_.smallest_angle / 2);
      const double away = Distance(point, middle);
      if (away > off_centre) point = middle + (point - middle) * (off_centre / away);
    }
    const Triangulation::Walk walk = mesh_.WalkTo(triangle, point);
    if (walk.held) {
      if (SplitSegment(mesh_.EdgeStart(*walk.held), mesh_.EdgeEnd(*walk.held))) Queue(triangle);
      return;
    }
    const Triangulation::Location& location = walk.location;
    if (location.triangle < 0 || location.vertex >= 0) return;
    // The contour edges that the point would see, and whose diametral circle it lies in.
    std::vector<std::pair<int, int>> crowded;
    std::vector<int> cavity = {location.triangle};
    for (std::size_t i = 0; i < cavity.size() && cavity.size() < kLargestCavity; ++i) {
      const Triangulation::Triangle& here = mesh_.TriangleAt(cavity[i]);
      for (int e = 0; e < 3; ++e) {
        const int from = here.corners[(e + 1) % 3], to = here.corners[(e + 2) % 3];
        if (here.held >> e & 1) {
          if (InDiametralCircle(mesh_.PointOf(from), mesh_.PointOf(to), point))
            crowded.emplace_back(from, to);
          continue;
        }
        const int next = here.neighbours[e];
        if (next < 0 || std::ranges::count(cavity, next) > 0) continue;
        const auto q = mesh_.CornersOf(next);
        if (InCircle(q[0], q[1], q[2], point) >= 0) cavity.push_back(next);
      }
    }
    if (!crowded.empty()) {
      bool split = false;
      for (const auto& [from, to] : crowded) {
        if (plan_.subsegments.contains(EdgeKey(from, to)) || EdgeBetween(from, to)) {
          split = SplitSegment(from, to) || split;
        }
      }
      if (split) Queue(triangle);
      return;
    }
    if (location.edge >= 0 && (mesh_.TriangleAt(location.triangle).held >> location.edge & 1)) return;
    const int before = mesh_.VertexCount();
    const int vertex = mesh_.Insert(point, location);
    if (vertex < before) return;
    plan_.vertices.push_back({});
  }

  MeshPlan& plan_;
  Triangulation& mesh_;
  const ContourPieces& pieces_;
  const CellTree& tree_;
  const RefinementLimits& limits_;
  std::vector<std::pair<int, int>> segments_;  // to look at for encroachment
  std::vector<int> queue_;
  std::vector<bool> queued_;
};

}  // namespace

void RefineMesh(MeshPlan& plan, const ContourPieces& pieces, const CellTree& tree,
                const RefinementLimits& limits) {
  Refiner(plan, pieces, tree, limits).Run();
}

}  // namespace kalvo
