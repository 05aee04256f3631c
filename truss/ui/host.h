// What the windows and dialogs of the truss program ask of its main window.
#pragma once

#include <functional>

#include "platform/ui/boxes.h"
#include "platform/ui/dialog.h"
#include "resources/dolgar/dialogs.h"
#include "resources/dolgar/strings.h"
#include "truss/ui/workspace.h"

namespace kalvo::truss {

// Fills a dialog and connects its handlers, which also carry out what the user confirms.
using DialogProcedure = std::function<void(Dialog&)>;

class TrussHost {
 public:
  virtual ~TrussHost() = default;

  virtual Window& MainWindow() = 0;
  // Brings the edit window and everything around it up to date with the workspace.
  virtual void Repaint() = 0;
  // Follows every change to the truss: closes the result windows, greys their commands and printing, and
  // repaints.
  virtual void HideResults() = 0;
  // Sets the scale, scrolls back to the origin and centres the truss.
  virtual void SetScale(double scale) = 0;
  // Sets the user unit and centres the truss.
  virtual void SetUnit(int unit) = 0;
  // Modal for the user, but during the demonstration it returns with the dialog still open.
  virtual void OpenDialog(const DialogTemplate& dialog_template, const DialogProcedure& procedure) = 0;

  Workspace workspace;
};

// True for OK or Yes.
bool ShowMessageById(Owner owner, int text_id, StringId caption, MessageIcon icon,
                     MessageButtons buttons = MessageButtons::kOk);

void ShowHelp(Owner owner, HelpTopic topic);

// The number in the edit times `factor`, which turns it into the unit that the truss keeps, when the file's
// 32-bit numbers hold that value (0 included). Otherwise nothing, after a message that gives their range in
// the field's unit, with the edit selected.
std::optional<double> ReadKeptNumber(Dialog& dialog, int id, double factor = 1);

// Connects the dialog's help button, and OK to a handler that tells whether the dialog may close.
void ConnectButtons(Dialog& dialog, HelpTopic topic, std::function<bool()> accept);

}  // namespace kalvo::truss
