// The window with the colour map of the stresses over one cross-section of the beam.
#pragma once

#include <memory>

#include "beam/calc/results.h"
#include "beam/model/beam.h"
#include "platform/ui/window.h"

namespace kalvo {
class ResultsWindow;
}

namespace kalvo::beam {

class StressMap {
 public:
  // Hidden at first. The owner must outlive it.
  explicit StressMap(Window& owner);
  ~StressMap();

  // Shows the section at an abscissa of the editor. False, changing nothing, off the beam and for a
  // section that no static calculation has solved.
  bool ShowSectionStressAt(double x, const Beam& beam, const ResultDiagrams& results);

  // For whenever the beam or its results are replaced or a segment goes.
  void Hide();

  // Null until the first map is shown.
  ResultsWindow* window() { return window_.get(); }

 private:
  Window& owner_;
  std::unique_ptr<ResultsWindow> window_;  // made for the first map
};

}  // namespace kalvo::beam
