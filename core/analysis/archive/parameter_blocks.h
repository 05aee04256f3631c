// The field lists of the fixed-size records of an archive; each serves a ByteReader and a ByteWriter.
// Results may be any number, since a failed calculation may have been saved; inputs must be finite, and the
// material and the thickness within the ranges that their dialogs accept (kParameterRules).
#pragma once

#include <string>

#include "core/analysis/section/section_properties.h"
#include "core/analysis/task/task_parameters.h"

namespace kalvo {

// How the editor showed the drawing when it was saved.
struct StoredView {
  bool surface_shown = false;
  double grid_step = 10;
  double cursor_step = 1;
  int units = 0;  // as the program numbers them in its files; not checked
  double zoom_x = 1;
  double zoom_y = 1;
  Point2D origin;  // of the world window

  bool operator==(const StoredView&) const = default;
};

// Words for a file whose value the parameter dialogs do not take: which value, and the field's message.
std::string ParameterRefusal(const ParameterRule& rule, double value);

// 202 bytes.
void TaskParametersFields(auto& io, auto& task) {
  auto& forces = task.resultants;
  for (auto* value : {&forces.n, &forces.qx, &forces.qy, &forces.mx, &forces.my, &forces.mz}) io.F64(*value);
  for (int i : {0, 1, 2, 3}) io.F64(task.reserved_inputs[i]);
  io.FiniteF64(task.yield_strength);
  io.FiniteF64(task.ultimate_strength);
  io.F64(task.reserved_inputs[4]);
  io.F64(task.strength_safety);
  for (int i : {0, 1, 2}) io.F64(task.reserved_results[i]);
  io.F64(task.max_result);
  io.F64(task.min_result);
  for (int i : {3, 4}) io.F64(task.reserved_results[i]);
  io.F64(task.yield_safety);
  io.FiniteF64(task.thickness);
  io.FiniteF64(task.material.poisson);
  io.FiniteF64(task.material.young);
  io.S16(task.reserved_flag);
  for (const ParameterRule& rule : kParameterRules) {
    io.Admit(rule.Admits(rule.In(task)), [&] { return ParameterRefusal(rule, rule.In(task)); });
  }
}

// 160 bytes.
void SectionPropertiesFields(auto& io, auto& s) {
  for (auto* value :
       {&s.area, &s.sy,  &s.sx, &s.iyy0, &s.ixx0, &s.ixy0, &s.alpha,   &s.xc,      &s.yc, &s.iy,
        &s.ix,   &s.ixy, &s.iu, &s.iv,   &s.iuv,  &s.ip,   &s.fibre_x, &s.fibre_y, &s.wu, &s.wv}) {
    io.F64(*value);
  }
}

// 52 bytes.
void StoredViewFields(auto& io, auto& view) {
  io.S16(view.surface_shown);
  io.FiniteF64(view.grid_step);
  io.FiniteF64(view.cursor_step);
  io.S16(view.units);
  io.FiniteF64(view.zoom_x);
  io.FiniteF64(view.zoom_y);
  io.FiniteF64(view.origin.x);
  io.FiniteF64(view.origin.y);
  io.Require(view.zoom_x > 0 && view.zoom_y > 0);
}

}  // namespace kalvo
