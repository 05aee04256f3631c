// A read-only grid over a data source, with a header of multi-line titles and one selected row.
#pragma once

#include "beam/grid/data_source.h"
#include "beam/grid/grid_position.h"
#include "platform/ui/menu.h"

namespace kalvo::beam {

// What the user asks to do: by the Delete key, the Insert key, and the Space key or a double click.
enum class GridRequest { kDelete = 240, kInsert = 241, kEdit = 242 };

// The source's current row is always the selected one.
class DataList {
 public:
  // It fills the parent, which must outlive it as the source must.
  DataList(Window& parent, DataSource& source);
  ~DataList();

  // After the source's rows have changed. The selection stays, or goes to the last row that is left.
  void Refresh();
  // From 1; 0 when there are no rows.
  int SelectedRow() const { return rows_.selected; }
  int TopRow() const { return rows_.top; }
  void SelectRow(int row);
  Window& GetWindow() { return window_; }

  // Adds to the menu of the right button; the choice goes to on_menu_command.
  void AddDataListMenuItem(std::string_view text, int command);
  // After every paint the counter is given the selected row and the count, as "3/12".
  void SetDataListCounter(std::function<void(const std::string&)> counter) { counter_ = std::move(counter); }

  std::function<void(GridRequest)> on_notify;
  std::function<void(int command)> on_menu_command;
  // Asked for every item when the menu opens.
  std::function<bool(int command)> is_menu_item_enabled;

 private:
  void MeasureColumns();
  void Arrange();
  void ShowPosition();
  void Scroll(Axis axis, ScrollAction action, int thumb = 0);
  bool OnKey(const KeyEvent& event);
  void OnMouseDown(const MouseEvent& event);
  void OnMouseUp(const MouseEvent& event);
  void Notify(GridRequest request) const;
  void UpdateMenu();

  // The edges of the columns in view, from the left edge of the first to the right edge of the last.
  std::vector<int> ColumnEdges() const;
  void Paint(Canvas& canvas);
  void PaintDataListHeader(Canvas& canvas, const std::vector<int>& edges) const;
  void PaintRow(Canvas& canvas, const std::vector<int>& edges, int row, int top) const;

  Window& parent_;
  DataSource& source_;
  Window window_;
  RowPosition rows_;
  ColumnPosition columns_;
  int line_height_ = 0;
  int header_height_ = 0;
  int row_step_ = 1;
  Menu menu_;
  std::function<void(const std::string&)> counter_;
};

}  // namespace kalvo::beam
