// What a dialog shows, as a value. The layout follows from the nesting; there are no positions.
//
//   using namespace layout;
//   inline const DialogTemplate kFilletDialog{
//       "Скругление", Column{Field{"&Радиус", Edit{kRadius}, "мм"},
//                            Buttons{Button{kOk, "O&k"}, Button{kCancel, "&Отмена"}, Button{kHelp,
//                            "&Справка"}}}};
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/picture.h"
#include "platform/graphics/types.h"

namespace kalvo {

// Enter presses kOk (or the Default button); Escape and the title bar's button send kCancel.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kHelp = 3;

namespace layout {

struct Item {
  enum class Kind {
    kLabel,
    kHeading,
    kFormatted,
    kEdit,
    kValue,
    kButton,
    kCheck,
    kRadio,
    kCombo,
    kList,
    kImage,
    kArea,
    kProgressBar,
    kStretch,
    kField,
    kColumn,
    kRow,
    kGrid,
    kGroup,
    kButtons
  };

  // A bare text is a label.
  Item(const char* label) : kind(Kind::kLabel), text(label) {}
  Item(std::string_view label) : kind(Kind::kLabel), text(label) {}
  Item(const std::string& label) : kind(Kind::kLabel), text(label) {}
  Item(Kind item_kind, int item_id, std::string_view item_text = {}, Size item_size = {},
       std::vector<Item> items = {})
      : kind(item_kind), id(item_id), text(item_text), size(item_size), children(std::move(items)) {}

  Item Disabled() const { return With(&Item::disabled); }
  Item Centered() const { return With(&Item::centered); }          // A label.
  Item Default() const { return With(&Item::is_default); }         // A button.
  Item Proportional() const { return With(&Item::proportional); }  // A list of names, not of columns.

  Kind kind;
  int id = 0;
  std::string text;
  Size size;
  std::vector<Item> children;
  bool disabled = false;
  bool centered = false;
  bool is_default = false;
  bool proportional = false;

 private:
  Item With(bool Item::*flag) const {
    Item item = *this;
    item.*flag = true;
    return item;
  }
};

// "&" marks the mnemonic of the next control; "\n" breaks the line.
struct Label : Item {
  Label(std::string_view label, int label_id = 0) : Item(Kind::kLabel, label_id, label) {}
};
// A large, centred label.
struct Heading : Item {
  explicit Heading(std::string_view label) : Item(Kind::kHeading, 0, label) {}
};
// A label in which *P..*p is raised, *S..*s is lowered and ** is a star: "кг/м*P3*p".
struct Formatted : Item {
  Formatted(std::string_view label, int label_id = 0) : Item(Kind::kFormatted, label_id, label) {}
};
// Widths are in digits.
struct Edit : Item {
  explicit Edit(int edit_id, int width = 12) : Item(Kind::kEdit, edit_id, {}, {width, 0}) {}
};
// A result in a box: it can be selected and copied, but not changed.
struct Value : Item {
  explicit Value(int value_id, int width = 12) : Item(Kind::kValue, value_id, {}, {width, 0}) {}
};
struct Button : Item {
  Button(int button_id, std::string_view label) : Item(Kind::kButton, button_id, label) {}
};
struct Check : Item {
  Check(int check_id, std::string_view label) : Item(Kind::kCheck, check_id, label) {}
};
// Radio buttons exclude each other within the nearest Group that has an id, or else the nearest Group,
// or else the dialog.
struct Radio : Item {
  Radio(int radio_id, std::string_view label) : Item(Kind::kRadio, radio_id, label) {}
};
// A drop-down list.
struct Combo : Item {
  explicit Combo(int combo_id, int width = 12) : Item(Kind::kCombo, combo_id, {}, {width, 0}) {}
};
// Lines in a font of fixed pitch, unless Proportional.
struct List : Item {
  List(int list_id, int width, int lines) : Item(Kind::kList, list_id, {}, {width, lines}) {}
};
// A picture in its natural size, or in `pixels`.
struct Illustration : Item {
  explicit Illustration(const Picture& picture, int image_id = 0, Size pixels = {})
      : Item(Kind::kImage, image_id, picture.name, pixels) {}
};
// A Window of at least that size, to paint in or to put children into: see Dialog::Area.
struct Area : Item {
  Area(int area_id, Size pixels) : Item(Kind::kArea, area_id, {}, pixels) {}
};
struct ProgressBar : Item {
  // The label precedes the percentage on the bar.
  ProgressBar(int bar_id, std::string_view label) : Item(Kind::kProgressBar, bar_id, label) {}
};
// Takes up the spare room of a Row or a Column.
struct Stretch : Item {
  Stretch() : Item(Kind::kStretch, 0) {}
};

// The fields of one Column line up. Greying the control greys its label and unit too.
struct Field : Item {
  Field(const Item& label, const Item& control) : Item(Kind::kField, 0, {}, {}, {label, control}) {}
  Field(const Item& label, const Item& control, const Item& unit)
      : Item(Kind::kField, 0, {}, {}, {label, control, unit}) {}
};

template <Item::Kind kKind>
struct Container : Item {
  Container(std::initializer_list<Item> items) : Item(kKind, 0, {}, {}, items) {}
  explicit Container(std::vector<Item> items) : Item(kKind, 0, {}, {}, std::move(items)) {}
};
using Column = Container<Item::Kind::kColumn>;
using Row = Container<Item::Kind::kRow>;
// The closing row of buttons, at the right.
using Buttons = Container<Item::Kind::kButtons>;

// Filled row by row.
struct Grid : Item {
  Grid(int columns, std::vector<Item> cells) : Item(Kind::kGrid, 0, {}, {columns, 0}, std::move(cells)) {}
};
// A titled box; the title may be empty.
struct Group : Item {
  Group(std::string_view title, const Item& content, int group_id = 0)
      : Item(Kind::kGroup, group_id, title, {}, {content}) {}
};

}  // namespace layout

struct DialogTemplate {
  std::string caption;
  layout::Item content;
};

// The About box of every program: a picture or an animation Area over the name and further lines.
DialogTemplate AboutTemplate(std::string_view caption, const layout::Item& picture, std::string_view name,
                             std::initializer_list<std::string_view> lines, std::string_view button);

}  // namespace kalvo
