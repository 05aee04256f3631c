// Showing and hiding the result windows, in step with their menu commands.
#pragma once

#include <array>

#include "truss/ui/results/result_popups.h"

namespace kalvo::truss {

class ResultWindows {
 public:
  // They open over the edit window; the frame holds their commands.
  ResultWindows(Frame& frame, Window& edit_window, const Workspace& workspace);

  // Fills all three and opens those that the display mode asks for.
  void ShowAfterCalculation();
  // Also greys their commands until the next calculation.
  void HideAll();
  // Tells whether it was one of the show and hide commands.
  bool HandleCommand(int command);
  // Puts the windows where they belong when they next open; an open rod table moves at once.
  void EditWindowMoved();
  // From the edit window through the open result windows and back.
  void CycleFocus(const Window& from);

  StressWindow stresses;
  ColorRangeWindow color_range;
  DisplacementWindow displacements;

 private:
  struct Popup {
    Frame& window;
    ScrolledPane& body;
    Command show_command;
    Command hide_command;
    const char* hide_text;
    double left, right;   // its first place, in fractions of the edit window's width
    int least_width = 0;  // in pixels, with the frame
    bool placed = false;
  };

  void Connect(Popup& popup);
  Rect FirstPlace(const Popup& popup) const;
  void Show(Popup& popup, bool shown, bool activate = true);

  Frame& frame_;
  Window& edit_window_;
  const Workspace& workspace_;
  std::array<Popup, 3> popups_;
};

}  // namespace kalvo::truss
