// The blocks of the plate archive in their order, with the records of forces, loads and fixings.
#include "core/analysis/archive/archive_body.h"

#include "core/analysis/archive/drawing_blocks.h"
#include "core/analysis/archive/fields.h"
#include "core/analysis/archive/mesh_block.h"

namespace kalvo {
namespace {

// 172 bytes.
void ForceFields(auto& io, auto& force) {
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

void FixingKindField(auto& io, auto& kind) { KindField(io, kind, FixingKind::kX, FixingKind::kBoth); }

void PieceFields(auto& io, const Drawing& drawing, auto& piece) {
  ContourEntityField(io, drawing, piece.entity);
  PointFields(io, piece.first);
  PointFields(io, piece.second);
}

void RunListFields(auto& io, auto& runs, auto piece_fields) {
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
  if (analysis.task == TaskType::kTorsionBending) return analysis.parameters.resultants.mz != 0;
  return analysis.task != TaskType::kNone;
}

}  // namespace

bool WriteArchiveBody(ByteWriter& out, const Drawing& drawing, const Analysis& analysis,
                      const StoredView& view) {
  WriteEntityLists(out, drawing);
  WriteSurface(out, drawing);
  AnalysisFields(out, drawing, analysis, view);
  if (HasMeshBlock(analysis)) WriteMeshResults(out, analysis.mesh);
  return out.Ok();
}

std::optional<ArchiveBody> ReadArchiveBody(ByteReader& in, int task_type) {
  ArchiveBody body;
  const TaskType task = body.analysis.task = static_cast<TaskType>(task_type);
  in.Require(TaskType::kNone <= task && task <= TaskType::kHeat);
  ReadEntityLists(in, body.drawing);
  ReadSurface(in, body.drawing);
  AnalysisFields(in, body.drawing, body.analysis, body.view);
  if (HasMeshBlock(body.analysis)) ReadMeshResults(in, body.analysis.mesh, task);
  if (!in.Ok()) return std::nullopt;
  return body;
}

std::uint64_t ArchiveBodySize(const Drawing& drawing, const Mesh& mesh) {
  const std::uint64_t entities = drawing.MainEntityList().size() + drawing.AuxEntityList().size();
  return 84 * entities + 4 + MeshResultsBlockSize(mesh);
}

}  // namespace kalvo
