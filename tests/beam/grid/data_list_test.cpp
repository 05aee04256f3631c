// The grid in a dialog, over a table in memory.
#include "beam/grid/data_list.h"

#include <gmock/gmock.h>

#include "beam/grid/memory_table.h"
#include "platform/ui/dialog.h"
#include "tests/support/driver.h"

namespace kalvo::beam {
namespace {

// TextAt counts rows from one and columns from zero, while DeleteRow counts rows from zero: with
// two rows stored, TextAt takes row 2 and DeleteRow refuses it. A table without columns refuses
// even an empty row.
TEST(MemoryTable, FormatsItsCellsAndRefusesWhatLiesOutside) {
  MemoryTable table({{"N", FieldType::kShort}, {"", FieldType::kDouble}});
  // Position 5 lies past the end of the empty table, yet the row is accepted and becomes the
  // first; the next one put at 5 becomes the second.
  EXPECT_TRUE(table.PutRow(5, {1, 1e100}));
  EXPECT_TRUE(table.PutRow(5, {2, -0.25}));
  // A double is written out in full with three decimals: 101 digits, the point and 3 more digits
  // make 105.
  EXPECT_EQ(table.TextAt(1, 1)->size(), 105u);
  EXPECT_EQ(table.TextAt(2, 1), "-0.250");
  EXPECT_EQ(table.Columns()[1].title, "not found");
  EXPECT_FALSE(table.PutFieldAt(2, 0, 7));
  EXPECT_FALSE(table.DeleteRow(2));
  EXPECT_FALSE(table.Move(9));
  // The refused move leaves the position on the second row, whose first field is 2.
  EXPECT_EQ(table.FieldText(0), "2");
  EXPECT_FALSE(MemoryTable(std::vector<ColumnDef>()).PutRow(0, {}));
}

// A hundred rows, ten in view.
TEST(RowPosition, PagesAndLinesPlaceTheTopRowByTheirOwnRules) {
  struct Case {
    int selected, top;
    ScrollAction action;
    int want_selected, want_top;
  };
  using enum ScrollAction;
  // With 100 rows and 10 in view, the top row can't exceed 100 - 10 + 1 = 91. Paging from 85 gives
  // 95, beyond 91, so the top is 95 - 9 = 86; paging from 50 gives 60, which becomes the top row
  // itself. A selection running past either end stops at 1 or 100.
  const Case cases[] = {
      // A page onto the last rows puts the selection at the bottom, any other at the top.
      {85, 76, kPageForward, 95, 86},   {95, 91, kPageForward, 100, 91}, {50, 41, kPageForward, 60, 60},
      {50, 50, kPageBack, 40, 40},      {5, 1, kPageBack, 1, 1},         {99, 90, kLineForward, 100, 91},
      {100, 91, kLineForward, 100, 91}, {42, 42, kLineBack, 41, 41},     {1, 1, kLineBack, 1, 1},
  };
  for (const Case& c : cases) {
    RowPosition rows{.count = 100, .page = 10, .selected = c.selected, .top = c.top};
    rows.Scroll(c.action);
    EXPECT_EQ(rows.selected, c.want_selected) << c.selected << " " << static_cast<int>(c.action);
    EXPECT_EQ(rows.top, c.want_top) << c.selected << " " << static_cast<int>(c.action);
  }
}

// The thumb, dropped at a row: below the view the selection comes to the top row, on the last page that
// page shows, far above the view the selection comes to the bottom row.
TEST(RowPosition, ADroppedThumbPlacesTheTopRow) {
  // The view starts as rows 41 to 50. Row 20 is far above it, so the top is 20 - 9 = 11; row 5
  // would give -4, which becomes 1; row 35 is near enough to become the top row. Row 45 is in
  // view, so only the selection moves.
  const struct {
    int dropped, want_top;
  } cases[] = {{70, 70}, {95, 91}, {100, 91}, {45, 41}, {41, 41}, {20, 11}, {5, 1}, {35, 35}};
  for (const auto& c : cases) {
    RowPosition rows{.count = 100, .page = 10, .selected = 50, .top = 41};
    rows.Scroll(ScrollAction::kDrag, c.dropped);
    EXPECT_EQ(rows.selected, c.dropped);
    EXPECT_EQ(rows.top, c.want_top) << c.dropped;
  }
}

class DataListTest : public testing::Test {
 protected:
  static constexpr int kArea = 100;

  DataListTest() {
    grid.SetDataListCounter([this](const std::string& text) { counter = text; });
    driver.Do([this] { dialog.Run(); });
    // PressKey names no window, so the grid's window takes the focus before a test sends keys.
    grid.GetWindow().SetFocus();
  }
  // The modal dialog must end here, while the grid, the table and the counter text it works with
  // still exist; members are destroyed only after this body.
  ~DataListTest() override { driver.CloseModals(); }

  void Fill(int count) {
    table.Clear();
    // The first field is the row's number counted from one, so the text of field 0 tells which row
    // the table stands on.
    for (int i = 0; i < count; ++i) table.PutRow(i, {i + 1, i * 0.5, i * 2.0, "Сталь 45"});
    grid.Refresh();
  }

  Driver driver;
  MemoryTable table{{{"N", FieldType::kShort},
                     {"Частота;[рад/с]", FieldType::kDouble},
                     {"Частота;[Гц]", FieldType::kDouble},
                     {"Материал", FieldType::kText, 20}}};
  std::string counter;
  Dialog dialog{nullptr, {"Таблица", layout::Column{layout::Area{kArea, {400, 250}}}}};
  DataList grid{dialog.Area(kArea), table};
};

TEST_F(DataListTest, KeysScrollBarAndMouseMoveTheSelectionAndTheSource) {
  Fill(100);
  driver.PressKey(Key::kDown);
  driver.Screenshot("data_list");
  EXPECT_EQ(table.FieldText(0), "2");
  driver.PressKey(Key::kPageDown, {.control = true});
  EXPECT_EQ(grid.SelectedRow(), 100);
  driver.Scroll(grid.GetWindow().GetScrollBar(Axis::kVertical), ScrollAction::kDrag, 85);
  EXPECT_EQ(grid.TopRow(), 85);
  driver.Click(grid.GetWindow(), {50, 120});
  // The row under the click depends on the row height, so the test asks only for one below the top
  // row and then compares the counter with the table's own position.
  EXPECT_GT(table.Position(), 85);
  grid.GetWindow().Update();
  EXPECT_EQ(counter, std::to_string(table.Position()) + "/100");

  // The columns are wider than the view: End scrolls sideways and changes the picture, and Home
  // must bring back exactly the first one.
  const Image leftmost = driver.Capture(grid.GetWindow());
  driver.PressKey(Key::kEnd);
  EXPECT_FALSE(driver.Capture(grid.GetWindow()) == leftmost);
  driver.PressKey(Key::kHome);
  EXPECT_TRUE(driver.Capture(grid.GetWindow()) == leftmost);
}

TEST_F(DataListTest, AShorterSourceShowsAllItsRowsAndAnEmptyOneSelectsNone) {
  Fill(100);
  grid.SelectRow(100);
  Fill(3);
  EXPECT_EQ(grid.TopRow(), 1);
  EXPECT_EQ(table.Position(), 3);
  // With no rows the selection is 0, and keys must leave it there; once rows return it goes to 1,
  // not to the 3 it had before.
  Fill(0);
  driver.PressKey(Key::kUp);
  driver.PressKey(Key::kPageDown);
  EXPECT_EQ(grid.SelectedRow(), 0);
  Fill(3);
  EXPECT_EQ(grid.SelectedRow(), 1);
}

TEST_F(DataListTest, PassesRequestsAndMenuCommandsToItsOwner) {
  Fill(3);
  // Requests and menu commands go into one list as plain numbers, so their relative order is
  // checked too.
  std::vector<int> received;
  grid.on_notify = [&](GridRequest request) { received.push_back(static_cast<int>(request)); };
  grid.on_menu_command = [&](int command) { received.push_back(command); };
  grid.is_menu_item_enabled = [](int) { return true; };
  grid.AddDataListMenuItem("Изменить", 7);
  for (const Key key : {Key::kDelete, Key::kInsert, Key::kSpace}) driver.PressKey(key);
  driver.DoubleClick(grid.GetWindow(), {50, 50});
  driver.ContextMenu(grid.GetWindow(), "Изменить");
  // Space and the double click both arrive as 242.
  EXPECT_THAT(received, testing::ElementsAre(240, 241, 242, 242, 7));
}

}  // namespace
}  // namespace kalvo::beam
