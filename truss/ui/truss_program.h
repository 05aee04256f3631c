// The truss program: its main window, and the commands of its menu and toolbar.
#pragma once

#include "platform/controls/tool_bar.h"
#include "platform/ui/frame.h"
#include "platform/ui/saved_document.h"
#include "truss/ui/edit_window.h"
#include "truss/ui/host.h"
#include "truss/ui/results/result_windows.h"
#include "truss/ui/view_scroll_bar.h"

namespace kalvo::truss {

class TrussProgram : public TrussHost {
 public:
  // Shows the main window.
  TrussProgram();

  void Execute(int command);
  // Empties the truss and forgets its results, its file and the scrolling.
  void New();

  Window& MainWindow() override { return frame_; }
  EditWindow& Editor() { return edit_window_; }
  ResultWindows& Results() { return result_windows_; }

  void Repaint() override;
  void HideResults() override;
  void SetScale(double scale) override;
  void SetUnit(int unit) override;
  void OpenDialog(const DialogTemplate& dialog_template, const DialogProcedure& procedure) override;

  // While it is set, it shows the dialogs of OpenDialog.
  std::function<void(const DialogTemplate&, const DialogProcedure&)> dialog_presenter;

 private:
  // The main window, in truss_program.cpp.
  void TrussFrameProc();
  void LayoutTrussWindows();
  void PaintCorners(Canvas& canvas);
  void SetTrussTitle(const std::string& file_name);
  // Asks to save a changed truss first; true when it may be dropped.
  bool MayDropTruss();
  // Takes the empty truss as the one that stands in no file.
  void ForgetFile();
  void EnablePrinting(bool enabled);
  void SetInputMode(InputMode mode);
  void Scrolled();

  // The commands, in truss_commands.cpp.
  // The open button drops a pending rod end even when no file is chosen; the menu item keeps it then.
  void Load(bool drop_rod_end = false);
  // Asks for a name unless one is known.
  bool Save(const std::string& known_path = {});
  void Exit();
  void Demo();
  void Calculate();
  void Zoom(double factor);
  void OpenDialog(const DialogTemplate& dialog_template, void (*procedure)(Dialog&, TrussHost&));

  Frame frame_;
  ToolBar tool_bar_;
  EditWindow edit_window_;
  Window data_window_;
  Window upper_ruler_;
  Window left_ruler_;
  ViewScrollBar horizontal_bar_;
  ViewScrollBar vertical_bar_;
  ResultWindows result_windows_;
  Printer printer_;
  Timer focus_return_;
  SavedDocument saved_;
};

}  // namespace kalvo::truss
