// Lisbrok: the main window, its document and its commands.
#pragma once

#include "bearing/calc/spread.h"
#include "bearing/graph/oil_curve.h"
#include "bearing/model/document.h"
#include "platform/controls/tool_bar.h"
#include "platform/graphics/print_job.h"
#include "platform/ui/frame.h"
#include "platform/ui/saved_document.h"

namespace kalvo::bearing {

class BearingProgram {
 public:
  BearingProgram();

  // Opens the material database, shows the main window and runs the About box. False, after a message and
  // with no window shown, when the database does not open.
  bool Start();

  const Document& GetDocument() const { return document_; }

 private:
  void Execute(int command);
  // Asks to save a changed document first; true when it may be dropped.
  bool MayDropDocument();
  bool Save(const std::string& known_path = {});
  void Load();
  // Brings the menu, the tool bar and the panels into line with the document.
  void ShowInputState();

  Document document_;
  OilCurve oil_curve_;
  RandomSequence random_ = NewSpreadSequence();
  Printer printer_;
  SavedDocument saved_;
  Frame frame_;
  ToolBar tools_;
};

}  // namespace kalvo::bearing
