// The printed report of a task.
#pragma once

#include "core/analysis/task/analysis.h"
#include "core/geometry/view/editor_colors.h"
#include "platform/graphics/print_job.h"
#include "platform/system/length_units.h"

namespace kalvo::plate {

// Without a surface there is no picture and no legend.
void PrintReport(PrintJob& job, const Drawing& drawing, const Analysis& analysis, const EditorColors& colors,
                 const LengthUnit& unit);

}  // namespace kalvo::plate
