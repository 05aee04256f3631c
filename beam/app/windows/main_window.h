// The beam program's frame: it owns the document and carries out the commands of the menu and toolbar.
#pragma once

#include "beam/app/files/beam_archive.h"
#include "beam/app/windows/beam_editor.h"
#include "beam/calc/windows/stress_map.h"
#include "beam/materials/material_dialogs.h"
#include "platform/controls/tool_bar.h"
#include "platform/graphics/print_job.h"
#include "platform/ui/frame.h"
#include "platform/ui/saved_document.h"

namespace kalvo::beam {

// Reads the settings and appears when it is made; writes them when it closes.
class MainWindow {
 public:
  // The database outlives the window.
  explicit MainWindow(MaterialDatabase& materials);

  BeamDocument& document() { return document_; }
  const BeamEditorSettings& settings() const { return settings_; }
  RuledView& area() { return editor_.area(); }

 private:
  struct MainLayout {
    bool toolbar = true;
    bool rulers = true;
    bool status_line = true;
  };

  void MainWndProc(int id);
  bool RunFileCommand(int id);
  bool RunSettingsCommand(int id);
  void RunBeamCommand(int id);

  void WriteDocument(ByteWriter& out) const;
  // The archive as Сохранить would write it now.
  std::optional<Bytes> DocumentBytes() const;
  // Asks to save a changed beam first; true when it may be dropped.
  bool MayDropDocument();
  // Asks for a name unless one is known.
  bool SaveBeam(const std::string& known_path = {});
  void Exit();
  void NewBeam();
  void LoadBeam();
  void Calculate();
  void ToggleBar(bool& shown);
  void LayoutMainChildren();
  // Brings every check mark, pressed button and grey item in step with the state.
  void UpdateCommands();

  MaterialDatabase& materials_;
  BeamDocument document_;
  BeamEditorSettings settings_;
  SectionWorkspace sections_;
  Printer printer_;
  MainLayout layout_;
  SavedDocument saved_;

  Frame frame_;
  ToolBar toolbar_;
  StatusBar status_;
  BeamEdWnd editor_;
  StressMap stress_map_;
};

}  // namespace kalvo::beam
