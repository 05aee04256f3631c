// All that the plate program's document holds beside its drawing.
#pragma once

#include "core/analysis/loads/loading.h"
#include "core/analysis/mesh/mesh.h"
#include "core/analysis/section/section_properties.h"
#include "core/analysis/task/task_parameters.h"

namespace kalvo {

struct Analysis {
  TaskType task = TaskType::kNone;
  Loading loading;
  TaskParameters parameters;
  SectionProperties section;
  Mesh mesh;
  std::array<double, 2> reserved = {};  // kept for the archive

  bool operator==(const Analysis&) const = default;
};

inline void ClearResults(Analysis& analysis) {
  analysis.section = {};
  ClearTaskResults(analysis.parameters);
  FreeMesh(analysis.mesh);
}

}  // namespace kalvo
