// Diagrams and mode shapes as graphs along the beam, in the units that the user reads.
#pragma once

#include "beam/calc/results.h"
#include "platform/controls/graph_window.h"

namespace kalvo::beam {

Graph DiagramGraph(const ResultDiagrams& results, DiagramType type, double length);

// Modes count from 0. The scale of a mode is arbitrary.
Graph ModeGraph(const VibrationModes& modes, int mode, double length);

}  // namespace kalvo::beam
