// A function shown as a graph with labelled axes.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/widget.h"

namespace kalvo {

struct GraphPoint {
  double x = 0;
  double y = 0;
};

struct Graph {
  std::string title;
  std::string x_label;
  std::string y_label;
  std::vector<GraphPoint> points;  // Ascending in x.
};

// Fills the screen with the graph, in a frame of the same title, and returns when the user closes it.
void ShowGraph(Owner owner, const Graph& graph);

}  // namespace kalvo
