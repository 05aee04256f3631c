// The file form of a mesh with its results.
#pragma once

#include <cstdint>

#include "core/analysis/mesh/mesh.h"
#include "core/analysis/task/task_parameters.h"
#include "platform/system/bytes.h"

namespace kalvo {

// Fails the writer when an array is too long for its 16-bit count. The stresses of a plate whose count is
// too long are left out: RestorePlateStresses gives them back.
void WriteMeshResults(ByteWriter& out, const Mesh& mesh);

// Stops after a node or triangle count of zero, so the block must be the last of its file.
void ReadMeshResults(ByteReader& in, Mesh& mesh, TaskType task);

// Whether a file gives the mesh back its stresses: true unless they are left out and this material gives
// others.
bool GivesBackPlateStresses(const Mesh& mesh, const ElasticConstants& material);

// Works out the stresses of a plate read with its displacements but without them, to the bit as its
// calculation gave them with this material.
void RestorePlateStresses(Mesh& mesh, const ElasticConstants& material);

std::uint64_t MeshResultsBlockSize(const Mesh& mesh);

}  // namespace kalvo
