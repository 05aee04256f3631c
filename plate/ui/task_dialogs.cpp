#include "plate/ui/task_dialogs.h"

#include <cmath>
#include <utility>

#include "plate/ui/help.h"
#include "platform/system/text.h"
#include "resources/sevrin/dialogs.h"
#include "resources/sevrin/strings.h"

namespace kalvo::plate {

TaskType AskTaskType(Owner owner, TaskType current) {
  const auto button = [](TaskType task) { return task_dialog::kTaskBase + static_cast<int>(task); };
  Dialog dialog(owner, task_dialog::Template());
  ConnectHelpTopic(dialog, help_topic::kTask);
  if (current != TaskType::kNone) dialog.SetChecked(button(current));
  if (dialog.Run() != kOk) return TaskType::kNone;
  for (const TaskType task : {TaskType::kTorsionBending, TaskType::kPlaneStress, TaskType::kHeat}) {
    if (dialog.IsChecked(button(task))) return task;
  }
  return TaskType::kNone;
}

void EditTaskParameters(Owner owner, Analysis& analysis) {
  using namespace parameter_dialog;
  // It takes a number above 0 and below its limit; `range` tells the user so.
  struct Parameter {
    int id;
    double& value;
    int range;
    double limit = HUGE_VAL;
  };
  TaskParameters& task = analysis.parameters;
  const Parameter parameters[] = {{kYieldStrength, task.yield_strength, text::kYieldStrengthRange},
                                  {kUltimateStrength, task.ultimate_strength, text::kUltimateStrengthRange},
                                  {kYoung, task.material.young, text::kYoungRange},
                                  {kPoisson, task.material.poisson, text::kPoissonRange, kPoissonLimit},
                                  {kThickness, task.thickness, text::kThicknessRange}};

  const bool section = analysis.task == TaskType::kTorsionBending;
  Dialog dialog(owner, section ? MaterialTemplate() : PlateTemplate());
  ConnectHelpTopic(dialog, section ? help_topic::kMaterial : help_topic::kPlate);
  for (const Parameter& parameter : parameters) {
    if (dialog.Has(parameter.id)) SetDlgItemDouble(dialog, parameter.id, parameter.value);
  }
  // A value that a file brought in, such as a Poisson's ratio of 0, stays while it is left as it is.
  const auto takes = [](const Parameter& parameter, double entered) {
    return entered == parameter.value || (entered > 0 && entered < parameter.limit);
  };
  dialog.OnCommand(kOk, [&] {
    for (const Parameter& parameter : parameters) {
      if (!dialog.Has(parameter.id)) continue;
      const std::optional<double> entered = ReadNumber(dialog, parameter.id);
      if (!entered) return;
      if (!takes(parameter, *entered)) {
        RefuseEntry(dialog, parameter.id, LoadString(kStrings, parameter.range));
        return;
      }
    }
    dialog.End(kOk);
  });
  if (dialog.Run() != kOk) return;
  for (const Parameter& parameter : parameters) {
    if (dialog.Has(parameter.id)) parameter.value = dialog.Number(parameter.id).value();
  }
}

void ShowResultsSummary(Owner owner, const Analysis& analysis, const std::function<void()>& show_map) {
  using namespace results_dialog;
  const SectionProperties& section = analysis.section;
  const TaskParameters& task = analysis.parameters;
  const std::pair<int, double> rows[] = {{kArea, section.area},
                                         {kCentroidX, section.xc},
                                         {kCentroidY, section.yc},
                                         {kMomentX, section.ix},
                                         {kMomentY, section.iy},
                                         {kMaxStress, task.max_result},
                                         {kStrengthSafety, task.strength_safety},
                                         {kYieldSafety, task.yield_safety}};

  Dialog dialog(owner, analysis.task == TaskType::kTorsionBending ? SectionTemplate() : PlateTemplate());
  ConnectHelpTopic(dialog, help_topic::kResults);
  dialog.OnCommand(kShowMap, show_map);
  for (const auto& [id, value] : rows) {
    if (dialog.Has(id)) SetDlgItemDouble(dialog, id, value);
  }
  dialog.SetText(kAngle, Format("%.1f", RadToDeg(section.alpha)));
  dialog.Run();
}

}  // namespace kalvo::plate
