// Gathers the families of tools.
#include <initializer_list>

#include "core/editor/tool.h"
#include "core/editor/tools/construction_tools.h"
#include "core/editor/tools/editing_tools.h"

namespace kalvo {

std::vector<Tool> StandardTools() {
  const std::initializer_list<std::vector<Tool>> families = {
      // Construction.
      SegmentTools(),
      ArcTools(),
      CircleTools(),
      AuxLineTools(),
      PointTools(),
      CornerTools(),

      // Editing.
      SelectionTools(),
      ContourTools(),
  };
  std::vector<Tool> tools;
  for (const std::vector<Tool>& family : families) tools.insert(tools.end(), family.begin(), family.end());
  // The edit tool comes last because it takes its own copy of the list to borrow move handlers and
  // previews by state. A tool added after it would not be found by an edit.
  tools.push_back(EditTool(tools));
  return tools;
}

}  // namespace kalvo
