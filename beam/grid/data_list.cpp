// The grid's layout and its answers to the user.
#include "beam/grid/data_list.h"

namespace kalvo::beam {
namespace {

// The widest text that a column is sized for.
std::string SampleText(const ColumnDef& column) {
  // The sample depends on the type alone, not on the data, so longer values do not widen a column.
  switch (column.type) {
    case FieldType::kText:
      // A negative length would turn into a huge unsigned count, hence the floor of 0.
      return std::string(std::max(column.length, 0), 'W');
    case FieldType::kShort:
      return std::string(5, '0');
    case FieldType::kLong:
      return std::string(8, '9');
    case FieldType::kFloat:
      return std::string(11, '0');
    case FieldType::kDouble:
      break;
  }
  return std::string(15, '0');
}

// The action with Control held is given for every key, even where it is the same.
struct ScrollKey {
  Key key;
  Axis axis;
  ScrollAction action;
  ScrollAction with_control;
};

using enum ScrollAction;
// Control changes only Page Up and Page Down, which then go to the first and last row. Home and
// End move across the columns.
constexpr ScrollKey kScrollKeys[] = {
    {Key::kUp, Axis::kVertical, kLineBack, kLineBack},
    {Key::kDown, Axis::kVertical, kLineForward, kLineForward},
    {Key::kPageUp, Axis::kVertical, kPageBack, kToStart},
    {Key::kPageDown, Axis::kVertical, kPageForward, kToEnd},
    {Key::kLeft, Axis::kHorizontal, kLineBack, kLineBack},
    {Key::kRight, Axis::kHorizontal, kLineForward, kLineForward},
    {Key::kHome, Axis::kHorizontal, kToStart, kToStart},
    {Key::kEnd, Axis::kHorizontal, kToEnd, kToEnd},
};

constexpr std::pair<Key, GridRequest> kRequestKeys[] = {{Key::kSpace, GridRequest::kEdit},
                                                        {Key::kInsert, GridRequest::kInsert},
                                                        {Key::kDelete, GridRequest::kDelete}};

}  // namespace

// The columns are measured before the first Arrange, which needs their widths and the line height.
// The grid takes over the parent's resize handler.
DataList::DataList(Window& parent, DataSource& source) : parent_(parent), source_(source), window_(parent) {
  window_.SetBackground(kWhite);
  window_.SetTitle("DataList");
  window_.SetCursor(StockCursor::kCross);
  window_.SetTabStop();
  MeasureColumns();
  for (const Axis axis : {Axis::kHorizontal, Axis::kVertical}) {
    window_.GetScrollBar(axis).ReportDragAtRelease();
    window_.GetScrollBar(axis).on_scroll = [this, axis](ScrollAction action, int thumb) {
      Scroll(axis, action, thumb);
    };
  }
  window_.on_paint = [this](Canvas& canvas) { Paint(canvas); };
  window_.on_key = [this](const KeyEvent& event) { return OnKey(event); };
  window_.on_mouse_down = [this](const MouseEvent& event) { OnMouseDown(event); };
  window_.on_mouse_up = [this](const MouseEvent& event) { OnMouseUp(event); };
  window_.on_focus = [this](bool) { window_.Invalidate(); };
  parent_.on_resize = [this] { Arrange(); };
  Arrange();
}

// The parent outlives the grid and must not call it afterwards, and a focus change while the
// window is being destroyed must not reach the handler either.
DataList::~DataList() {
  parent_.on_resize = nullptr;
  window_.on_focus = nullptr;
}

// Widths are appended, so this may run only once for a grid. A column is as wide as its sample or
// its widest title line plus 6, whichever is greater.
void DataList::MeasureColumns() {
  const Canvas canvas = window_.GetCanvas();
  int header_lines = 1;
  for (const ColumnDef& column : source_.Columns()) {
    const std::vector<std::string> lines = column.TitleLines();
    int width = canvas.TextExtent(SampleText(column)).width;
    for (const std::string& line : lines) width = std::max(width, canvas.TextExtent(line).width + 6);
    columns_.widths.push_back(width);
    header_lines = std::max(header_lines, static_cast<int>(lines.size()));
  }
  line_height_ = canvas.Metrics().height;
  header_height_ = header_lines * line_height_ + 6;
  row_step_ = line_height_ + 3;
}

// Each scroll bar appears only when there is something to scroll, and takes its room from the rows.
void DataList::Arrange() {
  const Size whole = parent_.ClientSize();
  rows_.count = source_.Count();
  // The vertical bar shows the selected row, not the top one, so it is of use from two rows on
  // even if all of them fit.
  const bool rows_scroll = rows_.count > 1;
  columns_.room = whole.width - (rows_scroll ? ScrollBar::Thickness() : 0);
  columns_.first = 0;
  // The order matters: the vertical bar narrows the room for columns, that decides whether they
  // need a bar, and that bar in turn takes height from the rows.
  const int greatest_first = columns_.GreatestFirst();
  const int height = whole.height - header_height_ - (greatest_first > 0 ? ScrollBar::Thickness() : 0);
  // At least one row makes a page, however low the window is.
  rows_.page = std::max(1, height / row_step_);

  window_.GetScrollBar(Axis::kVertical).SetRange(1, std::max(1, rows_.count), 1, rows_.page);
  window_.ShowScrollBar(Axis::kVertical, rows_scroll);
  window_.GetScrollBar(Axis::kHorizontal).SetRange(0, greatest_first, 1, 1);
  window_.ShowScrollBar(Axis::kHorizontal, greatest_first > 0);
  window_.Move(parent_.ClientRect());
  // Comes last because it sets the bar positions, which need the new ranges, and because the old
  // selection may lie beyond the new count.
  SelectRow(rows_.selected);
}

// Like a resize, this also returns the view to the first column.
void DataList::Refresh() { Arrange(); }

void DataList::SelectRow(int row) {
  rows_.Select(row);
  ShowPosition();
}

// Every move ends here, which keeps the source's current row, both bars and the picture in step
// with the selection.
void DataList::ShowPosition() {
  source_.Go(rows_.selected);
  window_.GetScrollBar(Axis::kVertical).SetPosition(rows_.selected);
  window_.GetScrollBar(Axis::kHorizontal).SetPosition(columns_.first);
  window_.Invalidate();
}

void DataList::Scroll(Axis axis, ScrollAction action, int thumb) {
  if (axis == Axis::kVertical) {
    rows_.Scroll(action, thumb);
  } else {
    columns_.Scroll(action, thumb);
  }
  window_.SetFocus();
  ShowPosition();
}

bool DataList::OnKey(const KeyEvent& event) {
  // The result tells whether the key was used. Scrolling by key passes no thumb position, so it is
  // 0.
  for (const ScrollKey& entry : kScrollKeys) {
    if (entry.key != event.key) continue;
    Scroll(entry.axis, event.control ? entry.with_control : entry.action);
    return true;
  }
  for (const auto& [key, request] : kRequestKeys) {
    if (key != event.key) continue;
    Notify(request);
    return true;
  }
  return false;
}

void DataList::OnMouseDown(const MouseEvent& event) {
  // The items are asked again at each right press, so that the menu reflects the present state.
  if (event.button == MouseButton::kRight) UpdateMenu();
  if (event.button == MouseButton::kLeft && event.double_click) Notify(GridRequest::kEdit);
}

void DataList::OnMouseUp(const MouseEvent& event) {
  // Selection happens on release; a release over the header, below the last row or outside the
  // window changes nothing.
  if (event.button != MouseButton::kLeft || event.position.y < header_height_) return;
  // With top row 5, a header of 38 and a step of 19, a release at y = 80 gives 5 + 42 / 19 = row
  // 7.
  const int row = rows_.top + (event.position.y - header_height_) / row_step_;
  if (row <= rows_.count && window_.ClientRect().Contains(event.position)) SelectRow(row);
}

void DataList::Notify(GridRequest request) const {
  // Calling an empty std::function throws, so a grid without a listener drops the request.
  if (on_notify) on_notify(request);
}

void DataList::AddDataListMenuItem(std::string_view text, int command) {
  menu_.push_back({std::string(text), command});
  UpdateMenu();
}

void DataList::UpdateMenu() {
  if (menu_.empty()) return;
  // Without the callback every item is disabled.
  for (MenuItem& item : menu_) item.enabled = is_menu_item_enabled && is_menu_item_enabled(item.command);
  // The handler is looked up when an item is chosen, so on_menu_command may be set after the items
  // are added.
  window_.SetContextMenu(menu_, [this](int command) {
    if (on_menu_command) on_menu_command(command);
  });
}

}  // namespace kalvo::beam
