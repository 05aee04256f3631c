// The modal dialogs for a view's units, scale, grid and cursor step. Each returns true, and has changed its
// values, only when it was confirmed. Steps are in millimetres and are shown in the given units.
#pragma once

#include <functional>

#include "platform/ui/widget.h"

namespace kalvo {

class Dialog;

// Opens the dialog's help topic over it. Without one the dialog has no Help button.
using HelpHandler = std::function<void(const Widget& dialog)>;
void ConnectHelp(Dialog& dialog, const HelpHandler& help);

// An index into kLengthUnits.
bool AskUnits(Owner owner, int& units_index, const HelpHandler& help = {});

// World millimetres to a millimetre of screen; always positive.
bool AskScale(Owner owner, double& zoom, const HelpHandler& help = {});

// The type is 0 none, 1 lines, 2 dashed lines, 3 dots.
bool AskGrid(Owner owner, double& step, int& type, int units_index, const HelpHandler& help = {});

bool AskCursorStep(Owner owner, double& step, int units_index, const HelpHandler& help = {});

// Takes the magnitude of a field that holds a number, in units of so many millimetres, as the new length.
// An entry of 0, or one that gives no finite length, leaves the length as it is.
void ReadLength(const Dialog& dialog, int id, double mm_per_unit, double& length);

}  // namespace kalvo
