// Deleting selected entities, and cutting the selected parts out of polylines and splines.
#include "core/geometry/entity/deletion.h"

namespace kalvo {
namespace {

constexpr size_t kFewestSplineVertices = 4;

// Vertices first .. last of a polyline or spline.
struct Run {
  int first = 0;
  int last = 0;
};

template <class T>
std::vector<T> Slice(const std::vector<T>& all, Run run, int per_vertex = 1) {
  return {all.begin() + run.first * per_vertex, all.begin() + (run.last + 1) * per_vertex};
}

// The last flag byte of a part belongs to no piece, so it forgets the deleted one.
PolylineShape PartOf(const PolylineShape& whole, Run run) {
  PolylineShape part{Slice(whole.vertices, run), Slice(whole.flags, run)};
  part.flags.back() = kFinite;
  return part;
}

// The moments are kept, and with them the curve of every piece.
SplineShape PartOf(const SplineShape& whole, Run run) {
  SplineShape part{Slice(whole.vertices, run), Slice(whole.moments, run), Slice(whole.flags, run, 2)};
  part.flags.back() = kFinite;
  return part;
}

bool IsPieceSelected(const PolylineShape& shape, int piece) { return shape.flags[piece] & kSelected; }
bool IsPieceSelected(const SplineShape& shape, int piece) { return shape.flags[2 * piece + 1] & kSelected; }

// The stretches that remain between the selected pieces; nothing when no piece is selected.
template <class Shape>
std::optional<std::vector<Shape>> WithoutSelectedPieces(const Shape& shape) {
  const int last = static_cast<int>(shape.vertices.size()) - 1;
  std::vector<Shape> parts;
  int first = 0;
  for (int vertex = 0; vertex <= last; ++vertex) {
    if (vertex < last && !IsPieceSelected(shape, vertex)) continue;
    if (first == 0 && vertex == last) return std::nullopt;
    if (vertex > first) parts.push_back(PartOf(shape, {first, vertex}));
    first = vertex + 1;
  }
  return parts;
}

// Puts the first part in the place of the entity and appends the others.
void ReplaceByParts(Drawing& drawing, EntityHandle entity, std::vector<Entity> parts) {
  if (parts.empty()) {
    drawing.RemoveEntity(entity);
    return;
  }
  drawing.ReplaceEntity(entity, std::move(parts.front()));
  for (size_t i = 1; i < parts.size(); ++i) drawing.Add(std::move(parts[i]));
}

bool DeletePolylineSelection(Drawing& drawing, EntityHandle entity, const PolylineShape& polyline) {
  const auto stretches = WithoutSelectedPieces(polyline);
  if (!stretches) return false;
  std::vector<Entity> parts;
  for (const PolylineShape& stretch : *stretches) parts.push_back({stretch});
  ReplaceByParts(drawing, entity, std::move(parts));
  return true;
}

std::vector<Point2D> UnselectedVertices(const SplineShape& spline) {
  std::vector<Point2D> vertices;
  for (size_t i = 0; i < spline.vertices.size(); ++i) {
    if (!(spline.flags[2 * i] & kSelected)) vertices.push_back(spline.vertices[i]);
  }
  return vertices;
}

// Selected pieces are cut out first; a stretch that then loses vertices is fitted anew.
bool DeleteSplineSelection(Drawing& drawing, EntityHandle entity, const SplineShape& spline) {
  const auto stretches = WithoutSelectedPieces(spline);
  if (!stretches && UnselectedVertices(spline).size() == spline.vertices.size()) return false;
  std::vector<Entity> parts;
  for (const SplineShape& stretch : stretches.value_or(std::vector{spline})) {
    std::vector<Point2D> kept = UnselectedVertices(stretch);
    if (kept.size() == stretch.vertices.size()) {
      parts.push_back({stretch});
    } else if (kept.size() >= kFewestSplineVertices) {
      parts.push_back(NewSplineEntity(std::move(kept)));
    }
  }
  ReplaceByParts(drawing, entity, std::move(parts));
  return true;
}

}  // namespace

Deletion DeleteSelectedEntities(Drawing& drawing) {
  Deletion deletion;
  for (const HandleList& list : {drawing.MainEntityList(), drawing.AuxEntityList()}) {
    for (auto handle = list.rbegin(); handle != list.rend(); ++handle) {
      const Entity& entity = drawing[*handle];
      if (const auto* polyline = entity.As<PolylineShape>()) {
        deletion.removed |= DeletePolylineSelection(drawing, *handle, *polyline);
      } else if (const auto* spline = entity.As<SplineShape>()) {
        deletion.removed |= DeleteSplineSelection(drawing, *handle, *spline);
      } else if (IsEntitySelected(entity)) {
        deletion.surface_cleared |= IsContourEntity(drawing.surface, *handle);
        deletion.removed |= drawing.RemoveEntity(*handle);
      }
    }
    if (deletion.removed) break;
  }
  if (deletion.surface_cleared) ClearSurface(drawing.surface);
  return deletion;
}

}  // namespace kalvo
