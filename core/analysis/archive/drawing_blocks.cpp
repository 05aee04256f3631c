// Entity records with their links, and contours as indices into the main list.
#include "core/analysis/archive/drawing_blocks.h"

#include <algorithm>

#include "core/analysis/archive/fields.h"
#include "core/geometry/contour/contour_checks.h"

namespace kalvo {
namespace {

// An entity as a file holds it. A parent is its place, counted from 1, in the auxiliary list followed by
// the main list.
struct EntityRecord {
  EntityType type = EntityType::kPoint;
  int flags = 0;
  // All nine numbers are in the file for every type; a point uses two of them, an arc all nine.
  std::array<double, 9> geometry = {};
  ConstructionCode code = ConstructionCode::kFree;
  // Each role takes one slot for the parent and, if the layout has nodes, a second for the
  // parent's end. Two roles with nodes are stored as parent, end, parent, end.
  std::vector<int> slots;
};

void EntityListFields(auto& io, auto& records) {
  ListFields(io, records, 0, [&](auto& record) {
    KindField(io, record.type, EntityType::kPoint, EntityType::kArc);
    // This fails the writer too, so a drawing with a polyline is not saved with the zeros that
    // GeometryOf gives for it.
    io.Require(record.type != EntityType::kPolyline);
    io.U16(record.flags);
    for (auto& value : record.geometry) io.FiniteF64(value);
    KindField(io, record.code, ConstructionCode::kFree, ConstructionCode::kCircleThroughThreePoints);
    ListFields(io, record.slots, 0, [&](auto& slot) { io.S16(slot); });
  });
}

// The distance between the slots of neighbouring roles: role 1 starts at slot 2 with nodes and at
// slot 1 without.
int SlotsPerRole(const LinkLayout& layout) { return layout.nodes ? 2 : 1; }

HandleList InFileOrder(const Drawing& drawing) {
  // With 2 auxiliary and 3 main entities, parent number 4 is the second entity of the main list.
  // Writer and reader must both number from this list, or links would lead to other entities.
  HandleList handles = drawing.AuxEntityList();
  handles.insert(handles.end(), drawing.MainEntityList().begin(), drawing.MainEntityList().end());
  return handles;
}

std::array<double, 9> GeometryOf(const Entity& entity) {
  // FromRecord takes the numbers out by the same positions, so the two must change together.
  if (const auto* point = entity.As<Point2D>()) return {point->x, point->y};
  if (const auto* line = entity.As<Line2D>()) return {line->p1.x, line->p1.y, line->p2.x, line->p2.y};
  if (const auto* circle = entity.As<Circle2D>()) return {circle->centre.x, circle->centre.y, circle->radius};
  if (const auto* shape = entity.As<ArcShape>()) {
    const auto& [arc, start, end] = *shape;
    return {arc.centre.x, arc.centre.y, arc.radius, arc.start_angle, arc.end_angle, start.x,
            start.y,      end.x,        end.y};
  }
  return {};
}

EntityRecord ToRecord(const Entity& entity, const HandleList& file_order) {
  const LinkLayout layout = LinkLayoutOf(entity.code);
  // The selection belongs to the editing session and is masked out. The slots start as zeros, and
  // those beyond the roles stay so.
  EntityRecord record{GetEntityType(entity), entity.flags & ~kSelected, GeometryOf(entity), entity.code,
                      std::vector<int>(layout.slots)};
  for (int role = 0; role < layout.roles; ++role) {
    const int slot = role * SlotsPerRole(layout);
    // The first entity is stored as 1, which leaves 0 free for a role without a parent; ReadLinks
    // takes the 1 off again.
    record.slots[slot] = ListIndexOf(file_order, entity.links[role].entity) + 1;
    if (layout.nodes) record.slots[slot + 1] = entity.links[role].end;
  }
  return record;
}

Entity FromRecord(const EntityRecord& record) {
  const std::array<double, 9>& g = record.geometry;
  // Every record starts as a point, and the other types then replace the shape. Links stay unset
  // here, because a parent may not have been added yet.
  Entity entity{Point2D{g[0], g[1]}, static_cast<EntityFlags>(record.flags), record.code};
  if (record.type == EntityType::kLine) entity.shape = Line2D{{g[0], g[1]}, {g[2], g[3]}};
  if (record.type == EntityType::kCircle) entity.shape = Circle2D{{g[0], g[1]}, g[2]};
  if (record.type == EntityType::kArc) {
    entity.shape = ArcShape{{{g[0], g[1]}, g[2], g[3], g[4]}, {g[5], g[6]}, {g[7], g[8]}};
  }
  return entity;
}

void ReadLinks(ByteReader& in, const EntityRecord& record, const HandleList& file_order, Links& links) {
  const LinkLayout layout = LinkLayoutOf(record.code);
  // Without this return, a record with too few slots would be indexed past its end. Surplus slots
  // are accepted and ignored.
  if (!in.Require(std::ssize(record.slots) >= layout.roles * SlotsPerRole(layout))) return;
  for (int role = 0; role < layout.roles; ++role) {
    const int slot = role * SlotsPerRole(layout);
    const int parent = record.slots[slot];
    // Both ends of the range are valid because places count from 1: with five entities, 0 to 5
    // pass.
    in.Require(0 <= parent && parent <= std::ssize(file_order));
    links[role] = {ListGet(file_order, parent - 1), layout.nodes ? record.slots[slot + 1] : 0};
  }
}

void SurfaceFields(auto& io, auto& drawing) {
  for (auto* contours : {&drawing.surface.outer, &drawing.surface.inner}) {
    ListFields(io, *contours, 0, [&](auto& contour) {
      // A contour needs at least one entity, while either list of contours may be empty.
      ListFields(io, contour, 1, [&](auto& entity) { ContourEntityField(io, drawing, entity); });
    });
  }
}

// The null test comes first because callers pass the result of Find directly.
bool CanBound(const Entity* entity) { return entity && (entity->As<Line2D>() || GetEntityCircle(*entity)); }

}  // namespace

void WriteEntityLists(ByteWriter& out, const Drawing& drawing) {
  // Covers both lists, since a parent may stand in either one and even after its child.
  const HandleList file_order = InFileOrder(drawing);
  for (const HandleList* list : {&drawing.AuxEntityList(), &drawing.MainEntityList()}) {
    std::vector<EntityRecord> records;
    for (EntityHandle handle : *list) records.push_back(ToRecord(drawing[handle], file_order));
    EntityListFields(out, records);
  }
}

void ReadEntityLists(ByteReader& in, Drawing& drawing) {
  drawing.Clear();
  std::vector<EntityRecord> records;
  // The auxiliary list comes first and may hold only entities that are not finite; the main list
  // may hold only finite ones. An entity in the wrong list would shift the pairing of records with
  // handles below.
  for (bool finite : {false, true}) {
    std::vector<EntityRecord> list;
    EntityListFields(in, list);
    for (const EntityRecord& record : list) {
      const Entity entity = FromRecord(record);
      if (!in.Require(entity.finite() == finite &&
                      GetEntityCircle(entity).value_or(Circle2D{}).radius >= 0)) {
        return;
      }
      drawing.Add(entity);
      records.push_back(record);
    }
  }
  const HandleList file_order = InFileOrder(drawing);
  // Links need a second pass, when every possible parent has a handle. Record i belongs to handle
  // i only because the entities were added in file order, auxiliary ones first.
  for (std::size_t i = 0; i < records.size(); ++i) {
    ReadLinks(in, records[i], file_order, drawing[file_order[i]].links);
  }
}

void WriteSurface(ByteWriter& out, const Drawing& drawing) { SurfaceFields(out, drawing); }
void ReadStoredSurface(ByteReader& in, Drawing& drawing) { SurfaceFields(in, drawing); }

void ReadSurface(ByteReader& in, Drawing& drawing) {
  ReadStoredSurface(in, drawing);
  // Here an open contour fails the reader like any damage. ReadArchiveBody uses ReadStoredSurface
  // instead, because it reports an open contour as a fault of its own.
  in.Require(AreContoursClosed(drawing, drawing.surface));
}

void ContourEntityField(ByteWriter& out, const Drawing& drawing, EntityHandle entity) {
  const int index = ListIndexOf(drawing.MainEntityList(), entity);
  out.S16(index);
  // A piece that is not in the main list fails the writer, so the index just written never counts
  // as a good file.
  out.Require(index >= 0 && CanBound(drawing.Find(entity)));
}

void ContourEntityField(ByteReader& in, const Drawing& drawing, EntityHandle& entity) {
  int index = 0;
  in.S16(index);
  entity = ListGet(drawing.MainEntityList(), index);
  // The index is not compared with the list's length; what counts is whether it leads to an entity
  // that can bound a contour.
  in.Require(CanBound(drawing.Find(entity)));
}

}  // namespace kalvo
