// Templates that all the programs share.
#include "platform/ui/dialog_template.h"

namespace kalvo {

DialogTemplate AboutTemplate(std::string_view caption, const layout::Item& picture, std::string_view name,
                             std::initializer_list<std::string_view> lines, std::string_view button) {
  using namespace layout;
  // The box keeps the size of its picture.
  std::vector<Item> items = {
      Row{Stretch{}, picture.kind == Item::Kind::kArea ? picture.Fixed() : picture, Stretch{}},
      Heading(name)};
  for (const std::string_view line : lines) items.push_back(Label(line).Centered());
  items.push_back(Buttons{Button(kOk, button), Stretch{}});
  return {std::string(caption), Column(std::move(items))};
}

}  // namespace kalvo
