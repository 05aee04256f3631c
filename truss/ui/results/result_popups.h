// The three windows of results. Each is filled by Reset after a calculation.
#pragma once

#include "platform/ui/frame.h"
#include "truss/ui/results/number_table.h"
#include "truss/ui/workspace.h"

namespace kalvo::truss {

// The stress and the axial force of every rod.
class StressWindow : public Frame {
 public:
  explicit StressWindow(Owner owner);
  void Reset(const TrussModel& model);
  NumberTable& Table() { return table_; }

 private:
  NumberTable table_;
};

// The colour of each stress class, with its lower bound on the upper edge.
class ColorRangeWindow : public Frame {
 public:
  static constexpr char kTitle[] = "Диапазон цветов";

  ColorRangeWindow(Owner owner, const StressColourBounds& bounds);
  void Reset() { legend_.ScrollToOrigin(); }
  ScrolledPane& Body() { return legend_; }

 private:
  void PaintLegend(Canvas& canvas, const StressColourBounds& bounds);

  Window header_;
  ScrolledPane legend_;
};

// A drawing of the truss with its node numbers, above the displacement of every node.
class DisplacementWindow : public Frame {
 public:
  DisplacementWindow(Owner owner, const Workspace& workspace);
  void Reset();
  NumberTable& Table() { return table_; }

 private:
  // Pixels to the millimetre of the model.
  double DrawingScale() const;
  void SetDrawingRanges();
  void PaintDrawing(Canvas& canvas);

  const Workspace& workspace_;
  ScrolledPane drawing_;
  NumberTable table_;
};

}  // namespace kalvo::truss
