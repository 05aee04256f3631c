// The blocks of the plate archive in their order, with the records of forces, loads and fixings.
#include "core/analysis/archive/archive_body.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/analysis/archive/drawing_blocks.h"
#include "core/analysis/archive/fields.h"
#include "core/analysis/archive/mesh_block.h"
#include "core/geometry/contour/contour_checks.h"

namespace kalvo {
namespace {

// 172 bytes.
void ForceFields(auto& io, auto& force) {
  // The order of these calls is the byte order for reading and writing alike, so moving one
  // changes the format. Two 16-bit kinds and eleven doubles take 4 + 88 = 92 of the 172 bytes, and
  // the two texts share the other 80.
  KindField(io, force.input_mode, ForceInputMode::kComponents, ForceInputMode::kModulusAndAngle);
  KindField(io, force.kind, ForceKind::kNormal, ForceKind::kTangential);
  PointFields(io, force.point);
  for (auto* value : {&force.z, &force.modulus, &force.angle, &force.max_value, &force.min_value}) {
    io.FiniteF64(*value);
  }
  PointFields(io, force.max_components);
  PointFields(io, force.min_components);
  io.Text(force.designation, kForceDesignationSize);
  io.Text(force.index, kForceIndexSize);
}

// Kinds are numbered from 1 to 3, so a stored 0 or 4 fails the reader.
void FixingKindField(auto& io, auto& kind) { KindField(io, kind, FixingKind::kX, FixingKind::kBoth); }

void PieceFields(auto& io, const Drawing& drawing, auto& piece) {
  // The overload for a writer stores the place of the entity in the main list, and the one for a
  // reader looks it up there; so the entity lists must be read before any piece is.
  ContourEntityField(io, drawing, piece.entity);
  PointFields(io, piece.first);
  PointFields(io, piece.second);
}

void RunListFields(auto& io, auto& runs, auto piece_fields) {
  // A list may hold no runs, hence the 0, but a run must hold a piece, hence the 1. This keeps
  // empty runs out of the loading.
  ListFields(io, runs, 0, [&](auto& run) { ListFields(io, run, 1, piece_fields); });
}

void LoadingFields(auto& io, const Drawing& drawing, auto& loading) {
  for (auto* forces : {&loading.normal_forces, &loading.tangential_forces}) {
    ListFields(io, *forces, 0, [&](auto& force) { ForceFields(io, force); });
  }
  RunListFields(io, loading.boundary_loads, [&](auto& load) {
    PieceFields(io, drawing, load);
    io.FiniteF64(load.value);
  });
  // A fixing has its kind before its piece, while a load has its value after it.
  RunListFields(io, loading.boundary_fixings, [&](auto& fixing) {
    FixingKindField(io, fixing.kind);
    PieceFields(io, drawing, fixing);
  });
  ListFields(io, loading.point_fixings, 0, [&](auto& fixing) {
    FixingKindField(io, fixing.kind);
    PointFields(io, fixing.point);
  });
}

// Everything between the surface and the mesh.
void AnalysisFields(auto& io, const Drawing& drawing, auto& analysis, auto& view) {
  LoadingFields(io, drawing, analysis.loading);
  TaskParametersFields(io, analysis.parameters);
  SectionPropertiesFields(io, analysis.section);
  for (auto& value : analysis.reserved) io.F64(value);
  StoredViewFields(io, view);
}

bool HasMeshBlock(const Analysis& analysis) {
  // No flag in the file announces the mesh block: writer and reader both infer it from the task
  // and mz. The reader can therefore ask only once AnalysisFields has filled the parameters.
  if (analysis.task == TaskType::kTorsionBending) return analysis.parameters.resultants.mz != 0;
  return analysis.task != TaskType::kNone;
}

bool AreFinite(std::span<const double> values) {
  // True for an empty span, so an absent result array does not count as damage.
  return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

// Only a damaged file holds results that are not finite.
bool HasFiniteResults(const Analysis& analysis) {
  const SectionProperties& s = analysis.section;
  const TaskParameters& p = analysis.parameters;
  const Resultants& r = p.resultants;
  const Mesh& mesh = analysis.mesh;
  // These are values that the field lists read with F64, which does not insist on finite numbers.
  // Node points and the material are read with FiniteF64 and need no second look.
  const double section[] = {s.area, s.sy,  s.sx, s.iyy0, s.ixx0, s.ixy0, s.alpha,   s.xc,      s.yc, s.iy,
                            s.ix,   s.ixy, s.iu, s.iv,   s.iuv,  s.ip,   s.fibre_x, s.fibre_y, s.wu, s.wv};
  const double forces[] = {r.n, r.qx, r.qy, r.mx, r.my, r.mz};
  const double results[] = {p.max_result, p.min_result, p.strength_safety, p.yield_safety,
                            mesh.largest_displacement};
  const auto is_finite = [](Point2D point) { return std::isfinite(point.x) && std::isfinite(point.y); };
  // The results stand or fall together: a single NaN in one array makes the caller drop them all.
  return AreFinite(section) && AreFinite(forces) && AreFinite(results) && AreFinite(mesh.element_values) &&
         AreFinite(mesh.shear_x) && AreFinite(mesh.shear_y) && AreFinite(mesh.task_array) &&
         std::ranges::all_of(mesh.displacements, is_finite);
}

// As if the task had never been calculated; the input stays.
void LeaveOutResults(Analysis& analysis) {
  ClearResults(analysis);
  analysis.parameters.strength_safety = analysis.parameters.yield_safety = 0;
}

}  // namespace

bool WriteArchiveBody(ByteWriter& out, const Drawing& drawing, const Analysis& analysis,
                      const StoredView& view) {
  // A plate whose stresses are left out gets them back from its displacements and its material; once the
  // material has changed since the calculation it would get others, so its results stay out.
  if (analysis.task == TaskType::kPlaneStress &&
      !GivesBackPlateStresses(analysis.mesh, analysis.parameters.material)) {
    // The copy keeps the caller's results in memory; only the file goes without them. The nested
    // call passes the test above when the task array is empty, since the stored and the held
    // length are then both 0.
    Analysis uncalculated = analysis;
    LeaveOutResults(uncalculated);
    return WriteArchiveBody(out, drawing, uncalculated, view);
  }
  // Entities come first because contours, loads and fixings refer to them by index.
  WriteEntityLists(out, drawing);
  WriteSurface(out, drawing);
  AnalysisFields(out, drawing, analysis, view);
  if (HasMeshBlock(analysis)) WriteMeshResults(out, analysis.mesh);
  return out.Ok();
}

ReadBody ReadArchiveBody(ByteReader& in, int task_type) {
  ArchiveBody body;
  const TaskType task = body.analysis.task = static_cast<TaskType>(task_type);
  // A failed check does not return here. It stays in the reader and is reported by the Ok() test
  // further down.
  in.Require(TaskType::kNone <= task && task <= TaskType::kHeat);
  ReadEntityLists(in, body.drawing);
  ReadStoredSurface(in, body.drawing);
  // Only noted for now, because damage or a refused value later in the file takes precedence over
  // an open contour. Ok() is asked first, so that the contours of a half-read drawing are not
  // examined.
  const bool open = in.Ok() && !AreContoursClosed(body.drawing, body.drawing.surface);
  AnalysisFields(in, body.drawing, body.analysis, body.view);
  if (HasMeshBlock(body.analysis)) ReadMeshResults(in, body.analysis.mesh, task);
  if (!in.Refusal().empty()) return {.fault = BodyFault::kRefused, .refusal = in.Refusal()};
  // The default fault of ReadBody is kDamaged.
  if (!in.Ok()) return {};
  if (open) return {.fault = BodyFault::kOpenContour};
  // The material has passed its rules by now.
  if (task == TaskType::kPlaneStress)
    RestorePlateStresses(body.analysis.mesh, body.analysis.parameters.material);
  // Comes after the stresses are restored, so that the ones just worked out are checked as well.
  if (!HasFiniteResults(body.analysis)) LeaveOutResults(body.analysis);
  return {std::move(body)};
}

std::uint64_t ArchiveBodySize(const Drawing& drawing, const Mesh& mesh) {
  // An entity has type, flags, code and slot count (8 bytes), nine doubles (72) and 4 bytes for
  // two slots, which makes 84; the added 4 are the two list counts. Ten entities give 844 bytes
  // before the mesh.
  const std::uint64_t entities = drawing.MainEntityList().size() + drawing.AuxEntityList().size();
  return 84 * entities + 4 + MeshResultsBlockSize(mesh);
}

}  // namespace kalvo
