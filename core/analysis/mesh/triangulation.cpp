// Inserting points by Lawson's flips, and holding edges by Sloan's.
#include "core/analysis/mesh/triangulation.h"

#include <algorithm>
#include <deque>

#include "core/analysis/mesh/predicates.h"

namespace kalvo {
namespace {

// Corners 0, 1, 2 of a triangle run counterclockwise, and edge i is the one opposite corner i,
// from corner Next(i) to corner Previous(i). Neighbours and the bits of `held` go by the same
// number: in a triangle (0, 2, 3), edge 1 joins vertices 3 and 0, its neighbour is at index 1 and
// its held bit has the value 2.
int Next(int i) { return i == 2 ? 0 : i + 1; }
int Previous(int i) { return i == 0 ? 2 : i - 1; }

// Whether the open segments ab and cd cross at a point inside both.
bool Cross(Point2D a, Point2D b, Point2D c, Point2D d) {
  // The comparisons are strict, so segments that share an end or merely touch do not cross.
  // HoldStretch relies on this: a flipped edge that starts at an end of the way counts as done.
  return Orientation(a, b, c) * Orientation(a, b, d) < 0 && Orientation(c, d, a) * Orientation(c, d, b) < 0;
}

}  // namespace

// Starts from a square-cornered frame of two triangles, larger than the box by its longer side all
// round: a box of 10 by 4 gets a margin of 10. Vertices 0 to 3 are therefore the frame's corners,
// and points of the drawing are numbered from 4.
Triangulation::Triangulation(const Box2D& box) {
  double room = std::max(box.Width(), box.Height());
  // A box without extent would give a frame without area, so the margin then comes from the size
  // of its coordinates, and is at least 1.
  if (!(room > 0)) room = std::max(1.0, std::max(std::abs(box.left), std::abs(box.bottom)));
  points_ = {{box.left - room, box.bottom - room},
             {box.right + room, box.bottom - room},
             {box.right + room, box.top + room},
             {box.left - room, box.top + room}};
  vertex_triangle_ = {0, 0, 0, 1};
  // The two triangles share the diagonal from vertex 0 to vertex 2, which is edge 1 of the first
  // and edge 2 of the second; -1 marks an edge of the frame.
  triangles_.push_back({{0, 1, 2}, {-1, 1, -1}});
  triangles_.push_back({{0, 2, 3}, {-1, -1, 0}});
}

std::array<Point2D, 3> Triangulation::CornersOf(int triangle) const {
  const auto& c = triangles_[triangle].corners;
  return {points_[c[0]], points_[c[1]], points_[c[2]]};
}

Triangulation::Edge Triangulation::Twin(Edge edge) const {
  const int other = triangles_[edge.triangle].neighbours[edge.index];
  if (other < 0) return {-1, 0};
  return {other, IndexOfNeighbour(other, edge.triangle)};
}

// The last index is returned without a test, so the two triangles must really be neighbours.
int Triangulation::IndexOfNeighbour(int triangle, int neighbour) const {
  const auto& n = triangles_[triangle].neighbours;
  return n[0] == neighbour ? 0 : n[1] == neighbour ? 1 : 2;
}

// Callers pass neighbours as they find them, so a -1 from the edge of the frame is simply ignored.
void Triangulation::SetNeighbour(int triangle, int old_neighbour, int new_neighbour) {
  if (triangle < 0) return;
  auto& n = triangles_[triangle].neighbours;
  for (int& neighbour : n) {
    if (neighbour == old_neighbour) {
      neighbour = new_neighbour;
      return;
    }
  }
}

// The new vertex belongs to no triangle yet; the caller has to split a triangle or an edge at it
// before anything looks around it.
int Triangulation::AddPoint(Point2D point) {
  points_.push_back(point);
  vertex_triangle_.push_back(-1);
  return VertexCount() - 1;
}

// The new index is the count before the call, and the split methods count on that when they name
// triangles as neighbours before making them. The argument must not be an element of `triangles_`,
// as it is read again after the list may have moved.
int Triangulation::NewTriangle(const Triangle& triangle) {
  triangles_.push_back(triangle);
  const int index = TriangleCount() - 1;
  for (int corner : triangle.corners) vertex_triangle_[corner] = index;
  Changed(index);
  return index;
}

// Walks from the hint, or from the triangle last split, across an edge that has the point on its
// outer side, until no edge does. The edge tried first changes from step to step, because a fixed
// order can circle for ever in a triangulation that held edges keep from being Delaunay.
Triangulation::Location Triangulation::Locate(Point2D point, int hint) const {
  int t = hint >= 0 && hint < TriangleCount() ? hint : last_;
  unsigned seed = 0x9e3779b9u ^ static_cast<unsigned>(t);
  const long long limit = 4LL * TriangleCount() + 64;
  for (long long step = 0; step < limit; ++step) {
    const Triangle& triangle = triangles_[t];
    seed = seed * 1664525u + 1013904223u;
    const int start = static_cast<int>((seed >> 16) % 3);
    int across = -1;
    for (int k = 0; k < 3 && across < 0; ++k) {
      const int e = (start + k) % 3;
      const int b = triangle.corners[Next(e)], c = triangle.corners[Previous(e)];
      if (Orientation(points_[b], points_[c], point) < 0) across = e;
    }
    if (across < 0) {
      Location location{t};
      // Corners come before edges: a point on a vertex also lies on two edges, and splitting one
      // of them there would make triangles without area.
      for (int e = 0; e < 3; ++e) {
        if (points_[triangle.corners[e]] == point) {
          location.vertex = triangle.corners[e];
          return location;
        }
      }
      for (int e = 0; e < 3; ++e) {
        const int b = triangle.corners[Next(e)], c = triangle.corners[Previous(e)];
        if (Orientation(points_[b], points_[c], point) == 0) location.edge = e;
      }
      return location;
    }
    // The frame is convex, so a point beyond one of its sides is outside altogether.
    if (triangle.neighbours[across] < 0) return {};
    t = triangle.neighbours[across];
  }
  // The walk went round in circles, which rounding may make it do: look at every triangle.
  for (t = 0; t < TriangleCount(); ++t) {
    const auto p = CornersOf(t);
    if (Orientation(p[0], p[1], point) >= 0 && Orientation(p[1], p[2], point) >= 0 &&
        Orientation(p[2], p[0], point) >= 0) {
      // The triangle passes the same three tests at the first step of the new walk, so this call
      // goes no deeper and just fills in the vertex or edge.
      return Locate(point, t);
    }
  }
  return {};
}

int Triangulation::Insert(Point2D point, int hint) { return Insert(point, Locate(point, hint)); }

// A point that coincides with a vertex adds nothing and returns that vertex, so inserting the same
// point twice gives the same number. Without a triangle the result is -1.
int Triangulation::Insert(Point2D point, const Location& location) {
  if (location.triangle < 0) return -1;
  if (location.vertex >= 0) return location.vertex;
  const int vertex = AddPoint(point);
  if (location.edge >= 0) {
    SplitEdgeAt({location.triangle, location.edge}, vertex);
  } else {
    SplitTriangle(location.triangle, vertex);
  }
  return vertex;
}

// Splits an edge at a point that rounding may have put slightly off it. Each triangle that would
// result has to keep a positive area; otherwise the result is -1 and nothing has been changed,
// since the checks come before the point is added.
int Triangulation::SplitEdge(Edge edge, Point2D point) {
  const Triangle& t = triangles_[edge.triangle];
  const Point2D a = points_[t.corners[edge.index]];
  const Point2D b = points_[t.corners[Next(edge.index)]];
  const Point2D c = points_[t.corners[Previous(edge.index)]];
  if (Orientation(point, c, a) <= 0 || Orientation(point, a, b) <= 0) return -1;
  const Edge twin = Twin(edge);
  if (twin.triangle >= 0) {
    const Point2D d = points_[triangles_[twin.triangle].corners[twin.index]];
    if (Orientation(point, b, d) <= 0 || Orientation(point, d, c) <= 0) return -1;
  } else if (Orientation(b, c, point) < 0) {
    return -1;
  }
  const int vertex = AddPoint(point);
  SplitEdgeAt(edge, vertex);
  return vertex;
}

// The triangle (a, b, c) becomes three with the new vertex at corner 0, which leaves the old outer
// edge as edge 0 of each, where Legalize looks. The held bit of an old edge moves to bit 0 with
// it: `held` of 2, the edge from c to a, gives 1 in t1 and 0 in the other two.
void Triangulation::SplitTriangle(int triangle, int vertex) {
  // A copy, because its slot is overwritten and the list may move as triangles are added.
  const Triangle old = triangles_[triangle];
  const auto [a, b, c] = old.corners;
  const auto [n0, n1, n2] = old.neighbours;
  const int t1 = TriangleCount(), t2 = t1 + 1;
  Triangle first = {{vertex, b, c}, {n0, t1, t2}, static_cast<std::uint8_t>(old.held & 1), old.inside};
  triangles_[triangle] = first;
  for (int corner : first.corners) vertex_triangle_[corner] = triangle;
  Changed(triangle);
  NewTriangle({{vertex, c, a}, {n1, t2, triangle}, static_cast<std::uint8_t>(old.held >> 1 & 1), old.inside});
  NewTriangle({{vertex, a, b}, {n2, triangle, t1}, static_cast<std::uint8_t>(old.held >> 2 & 1), old.inside});
  // The neighbour across edge 0 needs no change, as the first of the three keeps the old number.
  SetNeighbour(n1, triangle, t1);
  SetNeighbour(n2, triangle, t2);
  last_ = triangle;
  Legalize({Edge{triangle, 0}, Edge{t1, 0}, Edge{t2, 0}});
}

// Two triangles at the edge become four, or one becomes two at the frame. Both halves of a held
// edge stay held, by bit 2 in the triangle that keeps its number and bit 1 in the new one.
void Triangulation::SplitEdgeAt(Edge edge, int vertex) {
  const int t = edge.triangle, i = edge.index;
  const Triangle old_t = triangles_[t];
  const int a = old_t.corners[i], b = old_t.corners[Next(i)], c = old_t.corners[Previous(i)];
  const bool held = old_t.held >> i & 1;
  const int n_ca = old_t.neighbours[Next(i)], n_ab = old_t.neighbours[Previous(i)];
  const std::uint8_t held_ca = old_t.held >> Next(i) & 1, held_ab = old_t.held >> Previous(i) & 1;
  // The twin is found through the neighbours of t, so it has to be read before t is overwritten.
  // The numbers t1 and u1 hold only if the new triangles are added in that order.
  const Edge twin = Twin(edge);
  const int u = twin.triangle;
  const int t1 = TriangleCount();
  const int u1 = u >= 0 ? t1 + 1 : -1;
  // This side: (p, c, a) in t and (p, a, b) new.
  triangles_[t] = {
      {vertex, c, a}, {n_ca, t1, u1}, static_cast<std::uint8_t>(held_ca | (held ? 4 : 0)), old_t.inside};
  for (int corner : triangles_[t].corners) vertex_triangle_[corner] = t;
  Changed(t);
  const int u_id = u;
  NewTriangle(
      {{vertex, a, b}, {n_ab, u_id, t}, static_cast<std::uint8_t>(held_ab | (held ? 2 : 0)), old_t.inside});
  SetNeighbour(n_ab, t, t1);
  if (u >= 0) {
    const Triangle old_u = triangles_[u];
    const int j = twin.index;
    const int d = old_u.corners[j];
    const int n_bd = old_u.neighbours[Next(j)], n_dc = old_u.neighbours[Previous(j)];
    const std::uint8_t held_bd = old_u.held >> Next(j) & 1, held_dc = old_u.held >> Previous(j) & 1;
    // That side: (p, b, d) in u and (p, d, c) new.
    triangles_[u] = {
        {vertex, b, d}, {n_bd, u1, t1}, static_cast<std::uint8_t>(held_bd | (held ? 4 : 0)), old_u.inside};
    for (int corner : triangles_[u].corners) vertex_triangle_[corner] = u;
    Changed(u);
    NewTriangle(
        {{vertex, d, c}, {n_dc, t, u}, static_cast<std::uint8_t>(held_dc | (held ? 2 : 0)), old_u.inside});
    SetNeighbour(n_dc, u, u1);
  }
  vertex_triangle_[vertex] = t;
  last_ = t;
  if (u >= 0) {
    Legalize({Edge{t, 0}, Edge{t1, 0}, Edge{u, 0}, Edge{u1, 0}});
  } else {
    Legalize({Edge{t, 0}, Edge{t1, 0}});
  }
}

// The edge may be flipped if it is not held, has a triangle on both sides, and the four corners
// form a strictly convex quadrilateral: q right and s left of the line from p to d. Were one of
// them on that line, a new triangle would have no area.
bool Triangulation::CanFlip(Edge edge) const {
  const Triangle& t = triangles_[edge.triangle];
  const int other = t.neighbours[edge.index];
  if (other < 0 || (t.held >> edge.index & 1)) return false;
  const Triangle& u = triangles_[other];
  const int d = u.corners[IndexOfNeighbour(other, edge.triangle)];
  const Point2D p = points_[t.corners[edge.index]];
  const Point2D q = points_[t.corners[Next(edge.index)]];
  const Point2D s = points_[t.corners[Previous(edge.index)]];
  return Orientation(p, points_[d], q) < 0 && Orientation(p, points_[d], s) > 0;
}

// Replaces the edge from b to c by the one from a to d, without checking that CanFlip allows it.
// Both triangles keep their numbers and have a at corner 0, and the new edge joins corners 0 and 2
// of the first; Legalize and HoldStretch depend on these places.
void Triangulation::Flip(Edge edge) {
  const int t = edge.triangle, i = edge.index;
  const int u = triangles_[t].neighbours[i];
  const int j = IndexOfNeighbour(u, t);
  const Triangle old_t = triangles_[t], old_u = triangles_[u];
  const int a = old_t.corners[i], b = old_t.corners[Next(i)], c = old_t.corners[Previous(i)];
  const int d = old_u.corners[j];
  const int n_bd = old_u.neighbours[Next(j)], n_dc = old_u.neighbours[Previous(j)];
  const int n_ca = old_t.neighbours[Next(i)], n_ab = old_t.neighbours[Previous(i)];
  const std::uint8_t h_bd = old_u.held >> Next(j) & 1, h_dc = old_u.held >> Previous(j) & 1;
  const std::uint8_t h_ca = old_t.held >> Next(i) & 1, h_ab = old_t.held >> Previous(i) & 1;
  triangles_[t] = {{a, b, d}, {n_bd, u, n_ab}, static_cast<std::uint8_t>(h_bd | h_ab << 2), old_t.inside};
  triangles_[u] = {{a, d, c}, {n_dc, n_ca, t}, static_cast<std::uint8_t>(h_dc | h_ca << 1), old_u.inside};
  // Just two outer edges change hands, that from b to d and that from c to a; the neighbours
  // across the other two already name the right triangle.
  SetNeighbour(n_bd, u, t);
  SetNeighbour(n_ca, t, u);
  // Vertex b is no longer a corner of u, nor c of t, so their entries may have become wrong.
  vertex_triangle_[a] = t;
  vertex_triangle_[b] = t;
  vertex_triangle_[d] = t;
  vertex_triangle_[c] = u;
  Changed(t);
  Changed(u);
}

// Each edge given is opposite the added vertex. When the far corner lies inside the circle of the
// triangle, the edge is flipped and the two outer edges this uncovers are tested in turn.
// `pending_` is a member that is refilled here, so calls must not nest.
void Triangulation::Legalize(std::initializer_list<Edge> edges) {
  std::vector<Edge>& pending = pending_;
  pending.assign(edges.begin(), edges.end());
  while (!pending.empty()) {
    const Edge edge = pending.back();
    pending.pop_back();
    const Triangle& t = triangles_[edge.triangle];
    const int other = t.neighbours[edge.index];
    if (other < 0 || (t.held >> edge.index & 1)) continue;
    const int d = triangles_[other].corners[IndexOfNeighbour(other, edge.triangle)];
    const auto p = CornersOf(edge.triangle);
    // Four corners on one circle, as those of a square, give 0 and are left alone; flipping them
    // would gain nothing and could go on for ever. A far corner strictly inside the circle makes
    // the quadrilateral convex, so CanFlip is not asked.
    if (InCircle(p[0], p[1], p[2], points_[d]) <= 0) continue;
    // The vertex that was added stays at corner 0 of both.
    Flip(edge);
    pending.push_back({edge.triangle, 0});
    pending.push_back({other, 0});
  }
}

// Follows the straight way from the triangle's centroid to the point and stops at the first held
// edge, which it returns in place of a location. Locate could not tell this, as it crosses held
// edges freely.
Triangulation::Walk Triangulation::WalkTo(int triangle, Point2D point) const {
  const auto corners = CornersOf(triangle);
  const Point2D from = (corners[0] + corners[1] + corners[2]) / 3;
  const auto contains = [&](int t) {
    const auto p = CornersOf(t);
    return Orientation(p[0], p[1], point) >= 0 && Orientation(p[1], p[2], point) >= 0 &&
           Orientation(p[2], p[0], point) >= 0;
  };
  if (contains(triangle)) return {Locate(point, triangle)};
  // The edge through which the way leaves the first triangle: the point lies between its ends, seen from
  // the centroid.
  int index = -1;
  for (int e = 0; e < 3 && index < 0; ++e) {
    const Point2D a = corners[Next(e)], b = corners[Previous(e)];
    if (Orientation(from, a, point) >= 0 && Orientation(from, b, point) <= 0) index = e;
  }
  if (index < 0) return {Locate(point, triangle)};
  int t = triangle;
  for (int guard = 0; guard < TriangleCount(); ++guard) {
    const Triangle& here = triangles_[t];
    if (here.held >> index & 1) return {{}, Edge{t, index}};
    const int other = here.neighbours[index];
    if (other < 0) return {};
    if (contains(other)) return {Locate(point, other)};
    const int j = IndexOfNeighbour(other, t);
    const int z = triangles_[other].corners[j];
    t = other;
    // The other triangle runs z, b, a: leave through (a, z) when z lies left of the way, else (z, b).
    index = Orientation(from, point, points_[z]) > 0 ? Next(j) : Previous(j);
  }
  return {Locate(point, triangle)};
}

// Of the triangles around a, the one that has b as its next corner lies to the left of the way
// from a to b, and the edge is returned as seen from there.
std::optional<Triangulation::Edge> Triangulation::FindEdge(int a, int b) const {
  std::optional<Edge> found;
  ForEachAround(a, [&](int triangle, int k) {
    const auto& c = triangles_[triangle].corners;
    if (c[Next(k)] == b) found = Edge{triangle, Previous(k)};
  });
  return found;
}

// The bit is kept the same on both sides, because CanFlip, Legalize, WalkTo and Regions look at it
// from one side alone.
void Triangulation::HoldEdge(Edge edge) {
  triangles_[edge.triangle].held |= 1 << edge.index;
  const Edge twin = Twin(edge);
  if (twin.triangle >= 0) triangles_[twin.triangle].held |= 1 << twin.index;
}

void Triangulation::Release(Edge edge) {
  triangles_[edge.triangle].held &= ~(1 << edge.index);
  const Edge twin = Twin(edge);
  if (twin.triangle >= 0) triangles_[twin.triangle].held &= ~(1 << twin.index);
}

// Returns the vertices along the held way, from a on. With a vertex m exactly between them the
// chain is a, m, b. It ends with b if the whole way could be held, and earlier if a stretch
// failed, so a caller can compare its last entry with b.
std::vector<int> Triangulation::Hold(int a, int b) {
  std::vector<int> chain = {a};
  for (int guard = 0; a != b && guard < VertexCount(); ++guard) {
    a = HoldStretch(a, b);
    if (a < 0) break;
    chain.push_back(a);
  }
  return chain;
}

// Holds the way from a as far as the next vertex on it, and returns that vertex: b, one that lies
// on the way, or a new one where another held edge crosses. The result is -1 if no edge could be
// held.
int Triangulation::HoldStretch(int a, int b) {
  if (const std::optional<Edge> edge = FindEdge(a, b)) {
    HoldEdge(*edge);
    return b;
  }
  const Point2D pa = points_[a], pb = points_[b];
  // The triangle at a through which the way leaves it, or a vertex next to a that lies on the way.
  int start = -1, on_way = -1;
  ForEachAround(a, [&](int triangle, int k) {
    if (start >= 0 || on_way >= 0) return;
    const auto& c = triangles_[triangle].corners;
    const int x = c[Next(k)], y = c[Previous(k)];
    const int ox = Orientation(pa, pb, points_[x]), oy = Orientation(pa, pb, points_[y]);
    // A vertex on the line may also lie behind a; the positive product admits those ahead.
    if (ox == 0 && Dot2(points_[x] - pa, pb - pa) > 0) on_way = x;
    if (oy == 0 && Dot2(points_[y] - pa, pb - pa) > 0) on_way = y;
    if (on_way < 0 && ox < 0 && oy > 0) start = triangle;
  });
  if (on_way >= 0) {
    HoldEdge(*FindEdge(a, on_way));
    return on_way;
  }
  if (start < 0) return -1;

  // Walk along the way, listing the edges that it crosses, to b or to a vertex on it.
  std::deque<std::pair<int, int>> crossing;
  int triangle = start;
  int index = 0;
  {
    const auto& c = triangles_[start].corners;
    index = c[0] == a ? 0 : c[1] == a ? 1 : 2;
  }
  int end = -1;
  for (int guard = 0; guard < TriangleCount(); ++guard) {
    const Triangle& t = triangles_[triangle];
    const int x = t.corners[Next(index)], y = t.corners[Previous(index)];  // x right of the way, y left
    const int other = t.neighbours[index];
    if (other < 0) return -1;
    if (t.held >> index & 1) {
      // Another held edge crosses the way: meet it at a new vertex.
      const Point2D px = points_[x], py = points_[y];
      // The share of the way at which it meets the edge. From (0, 0) to (4, 0), an edge from (1,
      // -1) to (1, 1) gives 2 / 8 = 0.25, the point (1, 0). The divisor is not zero, as x and y
      // lie on opposite sides of the way.
      const double along = Cross2(px - pa, py - px) / Cross2(pb - pa, py - px);
      const Point2D meeting = pa + (pb - pa) * std::clamp(along, 0.0, 1.0);
      const int vertex = SplitEdge({triangle, index}, meeting);
      if (vertex < 0) return -1;
      // The split has flipped edges about the new vertex, so the crossings listed so far may be
      // out of date; the part up to the vertex is held afresh, and the caller goes on from there.
      Hold(a, vertex);
      return vertex;
    }
    // Crossings are kept as pairs of vertices, since flips change which triangle an edge belongs
    // to and its number there.
    crossing.emplace_back(x, y);
    const Triangle& u = triangles_[other];
    const int j = IndexOfNeighbour(other, triangle);
    const int z = u.corners[j];
    if (z == b) {
      end = b;
      break;
    }
    const int oz = Orientation(pa, pb, points_[z]);
    if (oz == 0) {
      end = z;
      break;
    }
    triangle = other;
    // u runs z, y, x: leave through (z, y) when z lies right of the way, else through (x, z).
    index = oz < 0 ? Previous(j) : Next(j);
  }
  if (end < 0) return -1;

  // The stretch ends at `end`, which may come before b, so the crossings are tested against that
  // point.
  const Point2D pe = points_[end];
  std::vector<std::pair<int, int>> made;
  for (long long guard = 0; !crossing.empty() && guard < 64LL * (VertexCount() + 16); ++guard) {
    const auto [u, v] = crossing.front();
    crossing.pop_front();
    const std::optional<Edge> edge = FindEdge(u, v);
    if (!edge) continue;
    if (!CanFlip(*edge)) {
      // An edge that cannot be flipped yet goes to the back of the queue, as flips of the others
      // change the quadrilateral around it. The guard bounds the turns: with 100 vertices, 64 *
      // 116 = 7424.
      crossing.emplace_back(u, v);
      continue;
    }
    Flip(*edge);
    // The flipped edge joins corners 0 and 2 of the first triangle.
    const int p = triangles_[edge->triangle].corners[0], d = triangles_[edge->triangle].corners[2];
    if (Cross(pa, pe, points_[p], points_[d])) {
      crossing.emplace_back(p, d);
    } else {
      made.emplace_back(p, d);
    }
  }
  const std::optional<Edge> way = FindEdge(a, end);
  if (!way) return -1;
  HoldEdge(*way);
  // The new edges other than the way may have lost the Delaunay property.
  for (bool flipped = true; flipped;) {
    flipped = false;
    for (auto& [u, v] : made) {
      const std::optional<Edge> edge = FindEdge(u, v);
      if (!edge || IsHeld(*edge)) continue;
      const Edge twin = Twin(*edge);
      if (twin.triangle < 0) continue;
      const auto p = CornersOf(edge->triangle);
      const Point2D d = points_[triangles_[twin.triangle].corners[twin.index]];
      if (InCircle(p[0], p[1], p[2], d) <= 0 || !CanFlip(*edge)) continue;
      Flip(*edge);
      u = triangles_[edge->triangle].corners[0];
      v = triangles_[edge->triangle].corners[2];
      flipped = true;
    }
  }
  return end;
}

// Numbers the regions that held edges separate, from 0 in the order of their lowest triangle, by
// flooding from each triangle not yet reached. A single closed loop of held edges within the frame
// gives a `count` of 2. A triangle is numbered when it is put on the stack, so it goes there once.
std::vector<int> Triangulation::Regions(int& count) const {
  std::vector<int> region(TriangleCount(), -1);
  std::vector<int> stack;
  count = 0;
  for (int seed = 0; seed < TriangleCount(); ++seed) {
    if (region[seed] >= 0) continue;
    region[seed] = count;
    stack.push_back(seed);
    while (!stack.empty()) {
      const int t = stack.back();
      stack.pop_back();
      for (int e = 0; e < 3; ++e) {
        const int other = triangles_[t].neighbours[e];
        if (other < 0 || (triangles_[t].held >> e & 1) || region[other] >= 0) continue;
        region[other] = count;
        stack.push_back(other);
      }
    }
    ++count;
  }
  return region;
}

void Triangulation::MarkRegionsWith(const std::vector<bool>& inside_of_region,
                                    const std::vector<int>& region) {
  // Needs `region` as Regions gave it for the present triangles. Later splits copy the mark to the
  // new triangles, and a flip leaves both marks as they are, which is right while the two
  // triangles share a region.
  for (int t = 0; t < TriangleCount(); ++t) triangles_[t].inside = inside_of_region[region[t]];
}

}  // namespace kalvo
