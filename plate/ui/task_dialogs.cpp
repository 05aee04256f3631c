/*
 * Holds the dialogs for choosing a task, entering its parameters and reading a summary of its
 * results. The parameter and result dialogs each serve several templates: a table pairs control
 * ids with values, and rows whose control the template lacks are skipped. Input reaches the
 * analysis only after a dialog has ended with kOk.
 */
#include "plate/ui/task_dialogs.h"

#include <utility>

#include "plate/ui/help.h"
#include "platform/system/text.h"
#include "resources/sevrin/dialogs.h"
#include "resources/sevrin/strings.h"

namespace kalvo::plate {

TaskType AskTaskType(Owner owner, TaskType current) {
  // The buttons must have consecutive ids in the order of the enumeration, as the id is the base
  // plus the task's value.
  const auto button = [](TaskType task) { return task_dialog::kTaskBase + static_cast<int>(task); };
  Dialog dialog(owner, task_dialog::Template());
  ConnectHelpTopic(dialog, help_topic::kTask);
  if (current != TaskType::kNone) dialog.SetChecked(button(current));
  if (dialog.Run() != kOk) return TaskType::kNone;
  for (const TaskType task : {TaskType::kTorsionBending, TaskType::kPlaneStress, TaskType::kHeat}) {
    if (dialog.IsChecked(button(task))) return task;
  }
  // With no button checked, OK gives the same answer as Cancel, and the caller keeps its task.
  return TaskType::kNone;
}

void EditTaskParameters(Owner owner, Analysis& analysis) {
  using namespace parameter_dialog;
  // Ties a control to the rule that finds its value in the parameters and checks its range. The
  // rule is held by reference, so it must outlive the table.
  struct Parameter {
    int id;
    const ParameterRule& rule;
  };
  const Parameter parameters[] = {{kYieldStrength, kYieldStrengthRule},
                                  {kUltimateStrength, kUltimateStrengthRule},
                                  {kYoung, kYoungRule},
                                  {kPoisson, kPoissonRule},
                                  {kThickness, kThicknessRule}};
  TaskParameters& task = analysis.parameters;

  const bool section = analysis.task == TaskType::kTorsionBending;
  Dialog dialog(owner, section ? MaterialTemplate() : PlateTemplate());
  ConnectHelpTopic(dialog, section ? help_topic::kMaterial : help_topic::kPlate);
  for (const Parameter& parameter : parameters) {
    if (dialog.Has(parameter.id)) SetDlgItemDouble(dialog, parameter.id, parameter.rule.In(task));
  }
  // Checks the fields in table order and stops at the first bad one, with the dialog still open.
  // Nothing is stored here, so a later refusal or Cancel cannot leave the parameters half changed.
  dialog.OnCommand(kOk, [&] {
    for (const Parameter& parameter : parameters) {
      if (!dialog.Has(parameter.id)) continue;
      const std::optional<double> entered = ReadNumber(dialog, parameter.id);
      if (!entered) return;
      if (!parameter.rule.Admits(*entered)) {
        RefuseEntry(dialog, parameter.id, parameter.rule.RangeText());
        return;
      }
    }
    dialog.End(kOk);
  });
  if (dialog.Run() != kOk) return;
  for (const Parameter& parameter : parameters) {
    // In gives access to the stored value itself, so assigning to it changes the analysis. value()
    // finds a number because the OK handler has passed this field.
    if (dialog.Has(parameter.id)) parameter.rule.In(task) = dialog.Number(parameter.id).value();
  }
}

void ShowResultsSummary(Owner owner, const Analysis& analysis, const std::function<void()>& show_map) {
  using namespace results_dialog;
  const SectionProperties& section = analysis.section;
  const TaskParameters& task = analysis.parameters;
  // The section's properties and the strength results share one table; the template decides which
  // of them are seen.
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
  // The map is opened by the caller's function, so this dialog needs to know nothing of the
  // results window.
  dialog.OnCommand(kShowMap, show_map);
  for (const auto& [id, value] : rows) {
    if (dialog.Has(id)) SetDlgItemDouble(dialog, id, value);
  }
  // Set apart from the table because it is text with one decimal: an angle of 0.5236 radians shows
  // as 30.0.
  dialog.SetText(kAngle, Format("%.1f", RadToDeg(section.alpha)));
  dialog.Run();
}

}  // namespace kalvo::plate
