// Nodes, triangles and result arrays.
#include "core/analysis/archive/mesh_block.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <utility>

#include "core/analysis/archive/fields.h"
#include "core/analysis/solver/plane_stress.h"

namespace kalvo {
namespace {

// Once a mesh is solved, its markers only tell holes from outer contours; so holes may share the last one.
constexpr int kLastStoredMarker = 255;

void ValueFields(auto& io, auto& values) {
  // Reads into the elements that are there, so a reader must size the array first.
  for (auto& value : values) io.F64(value);
}

void DisplacementFields(auto& io, auto& displacements) {
  for (auto& displacement : displacements) {
    io.F64(displacement.x);
    io.F64(displacement.y);
  }
}

void TriangleFields(auto& io, auto& mesh) {
  ListFields(io, mesh.triangles, 0, [&](auto& triangle) {
    for (auto& node : triangle) {
      io.S16(node);
      // The nodes must be read before the triangles for this test to work. It keeps later
      // calculations from indexing outside the node list.
      io.Require(0 <= node && node < std::ssize(mesh.nodes));
    }
  });
}

// The length of an array that is absent or complete.
std::size_t ReadLength(ByteReader& in, std::size_t complete) {
  // For 12 nodes the displacements may have length 0 or 24, nothing else. A wrong length fails the
  // reader and gives 0, so a damaged count does not size an array.
  int length = 0;
  in.S16(length);
  return in.Require(length == 0 || std::cmp_equal(length, complete)) ? length : 0;
}

std::size_t TaskArrayLength(const Mesh& mesh, TaskType task) {
  // Three stresses per triangle for a plate, one value per node for heat. For other tasks the 0
  // means that only an absent array is accepted.
  if (task == TaskType::kPlaneStress) return 3 * mesh.triangles.size();
  return task == TaskType::kHeat ? mesh.nodes.size() : 0;
}

// A plate's stresses follow from its displacements, so where their count is too large for the field they are
// left out, and the reader works them out again.
std::span<const double> StoredTaskArray(const Mesh& mesh) {
  const bool derived = !mesh.displacements.empty() && mesh.task_array.size() == 3 * mesh.triangles.size();
  // The 16-bit limit is 32767: 10922 triangles have 32766 stresses, which are stored, but 10923
  // have 32769, which are left out. An array that is not derived is returned whole, and its count
  // then fails the writer.
  if (derived && !std::in_range<std::int16_t>(mesh.task_array.size())) return {};
  return mesh.task_array;
}

}  // namespace

void WriteMeshResults(ByteWriter& out, const Mesh& mesh) {
  ListFields(out, mesh.nodes, 0, [&](const MeshNode& node) {
    PointFields(out, node.point);
    out.U8(std::min(node.marker, kLastStoredMarker));
  });
  // Counts the doubles, not the points, so 16383 displacements fit (32766) and 16384 do not.
  out.S16(2 * mesh.displacements.size());
  DisplacementFields(out, mesh.displacements);

  TriangleFields(out, mesh);
  // No count is stored for these values. The reader takes as many as there are triangles, so any
  // other number would shift everything after them.
  out.Require(mesh.element_values.size() == mesh.triangles.size());
  ValueFields(out, mesh.element_values);
  // One count serves both shear arrays, so they must be equally long.
  out.S16(mesh.shear_x.size());
  ValueFields(out, mesh.shear_x);
  ValueFields(out, mesh.shear_y);
  const std::span<const double> task_array = StoredTaskArray(mesh);
  out.S16(task_array.size());
  ValueFields(out, task_array);
  out.F64(mesh.largest_displacement);
}

void ReadMeshResults(ByteReader& in, Mesh& mesh, TaskType task) {
  FreeMesh(mesh);
  ListFields(in, mesh.nodes, 0, [&](MeshNode& node) {
    PointFields(in, node.point);
    in.U8(node.marker);
  });
  if (mesh.nodes.empty()) return;
  mesh.displacements.resize(ReadLength(in, 2 * mesh.nodes.size()) / 2);
  DisplacementFields(in, mesh.displacements);

  TriangleFields(in, mesh);
  if (mesh.triangles.empty()) return;
  mesh.element_values.resize(mesh.triangles.size());
  ValueFields(in, mesh.element_values);
  mesh.shear_x.resize(ReadLength(in, mesh.triangles.size()));
  mesh.shear_y.resize(mesh.shear_x.size());
  ValueFields(in, mesh.shear_x);
  ValueFields(in, mesh.shear_y);
  // An absent array is left empty here; for a plate RestorePlateStresses fills it afterwards.
  mesh.task_array.resize(ReadLength(in, TaskArrayLength(mesh, task)));
  ValueFields(in, mesh.task_array);
  in.F64(mesh.largest_displacement);
}

bool GivesBackPlateStresses(const Mesh& mesh, const ElasticConstants& material) {
  // Equal lengths mean that the file holds the array itself, and the costly comparison is not
  // needed.
  if (StoredTaskArray(mesh).size() == mesh.task_array.size()) return true;
  const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
  // Comparing bits tells 0.0 from -0.0 and lets a NaN match itself, neither of which == would do.
  return std::ranges::equal(PlateStresses(mesh, mesh.displacements, material), mesh.task_array, {}, bits,
                            bits);
}

void RestorePlateStresses(Mesh& mesh, const ElasticConstants& material) {
  // Stresses that were stored are kept as read. The task is not known here, so the caller must
  // make sure that it is plane stress.
  if (mesh.task_array.empty() && !mesh.displacements.empty()) {
    mesh.task_array = PlateStresses(mesh, mesh.displacements, material);
  }
}

std::uint64_t MeshResultsBlockSize(const Mesh& mesh) {
  // The 18 bytes are five 16-bit counts and the largest displacement. A node takes 16 + 1 bytes, a
  // triangle 6 for its nodes and 8 for its value. Four nodes and two triangles without other
  // results give 18 + 68 + 28 = 114.
  return 18 + 17 * mesh.nodes.size() + 16 * mesh.displacements.size() + 14 * mesh.triangles.size() +
         16 * mesh.shear_x.size() + 8 * StoredTaskArray(mesh).size();
}

}  // namespace kalvo
