// The plate program: its document, and the main frame in which it hosts the editor.
#pragma once

#include <optional>
#include <string>

#include "core/analysis/ui/results_window.h"
#include "core/editor/windows/editor_windows.h"
#include "plate/model/task_inputs.h"
#include "platform/graphics/print_job.h"
#include "platform/ui/saved_document.h"

namespace kalvo::plate {

class PlateProgram : private EditorHost {
 public:
  // Shows the frame.
  PlateProgram();

  const Editor& editor() const { return editor_; }
  const Analysis& analysis() const { return analysis_; }
  RuledView& edit_area() { return windows_.area(); }
  ResultsWindow& results() { return results_; }

 private:
  Frame& EditorFrame() override { return frame_; }
  void ShowHelp(const Widget& owner, int context) override;
  void ShowError(std::string_view text) override;
  std::string TaskName() const override;
  std::vector<Tool> LoadTools() override;
  void PaintLoads(Canvas& canvas, const Editor& editor) override;
  bool ClearLoads() override;
  void EditorActed() override { DropStaleResults(); }

  void OnCommand(int id);
  void ExecuteOwnCommand(int id);
  void SetFrameTitle(const std::string& path);

  // The archive as Сохранить would write it now.
  std::optional<Bytes> DocumentBytes() const;
  // Asks to save a changed document first; true when it may be dropped.
  bool MayDropDocument();
  void NewDocument();
  void Load();
  bool Save(const std::string& known_path = {});
  void Print();
  void Exit();
  void ChooseTaskType();
  void RunCalculation();
  void ShowTaskResults();
  void ShowResultMap();
  // Results go, and their map closes, once the input that they came from has changed.
  void DropStaleResults();

  Drawing drawing_;
  Analysis analysis_;
  std::optional<CalculationInputs> calculated_;  // what the results came from; none without results
  ForceInputMode last_force_mode_ = ForceInputMode::kComponents;
  Printer printer_;
  SavedDocument saved_;

  Frame frame_;
  Editor editor_;
  EditorWindows windows_;
  ResultsWindow results_;
};

}  // namespace kalvo::plate
