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

// What a length field takes: any number but 0, as its magnitude, or only a positive one.
enum class LengthSign { kMagnitude, kPositive };

// True when the edit holds a number that gives a length in units of so many millimetres, one neither 0
// nor too small or too large to compute with; otherwise false, after a message that says what it takes,
// with the edit selected.
bool CheckLength(Dialog& dialog, int id, double mm_per_unit, LengthSign sign = LengthSign::kMagnitude);
// The length in millimetres of an edit that CheckLength has passed.
double ReadLength(const Dialog& dialog, int id, double mm_per_unit);

}  // namespace kalvo
