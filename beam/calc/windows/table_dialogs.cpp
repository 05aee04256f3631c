/*
 * Shows reactions and natural frequencies as modal tables. TableDialog copies the rows into a
 * table of its own, puts a DataList over it in the dialog's frame and wires the row counter and
 * the help button. The two functions differ in titles, rows and template, and the frequency table
 * also opens the selected mode as a graph.
 */
#include "beam/calc/windows/table_dialogs.h"

#include "beam/calc/result_tables.h"
#include "beam/calc/windows/result_graphs.h"
#include "beam/grid/data_list.h"
#include "beam/grid/memory_table.h"
#include "platform/ui/dialog.h"
#include "resources/marvek/program_files.h"
#include "resources/marvek/result_dialogs.h"
#include "resources/marvek/result_strings.h"

namespace kalvo::beam {
namespace {

using namespace result_control;

constexpr int kReactionColumnCount = 6;

// The first title is that of the row numbers.
std::vector<ColumnDef> NumberedColumns(const std::vector<std::string>& titles) {
  // The list is empty only for the first title, so that column alone holds whole numbers.
  std::vector<ColumnDef> columns;
  for (const std::string& title : titles)
    columns.emplace_back(title, columns.empty() ? FieldType::kShort : FieldType::kDouble);
  return columns;
}

// The handlers capture this, so the object must stay in place while the dialog runs.
class TableDialog {
 public:
  TableDialog(Owner owner, const DialogTemplate& dialog_template, int help_button, int help_topic,
              const std::vector<std::string>& titles, const ValueRows& rows)
      : table_(NumberedColumns(titles)),
        dialog_(owner, dialog_template),
        grid_(dialog_.Area(kGridFrame), table_) {
    for (const std::vector<double>& values : rows) {
      // The row number comes first, so the values start in the second column. In an empty table
      // the first row gets number 1 and goes to index 0.
      TableRow row = {table_.Count() + 1};
      row.insert(row.end(), values.begin(), values.end());
      table_.PutRow(table_.Count(), std::move(row));
    }
    grid_.SetDataListCounter([this](const std::string& text) { dialog_.SetText(kRowCounter, text); });
    // The grid was laid out over an empty table when it was constructed; this makes it count the
    // rows just added.
    grid_.Refresh();
    grid_.GetWindow().SetFocus();
    dialog_.OnCommand(help_button,
                      [this, help_topic] { ShowHelpTopic(dialog_, kMarvekHelpFile, help_topic); });
  }

  Dialog& dialog() { return dialog_; }
  // From 1; 0 in an empty table.
  int SelectedRow() const { return grid_.SelectedRow(); }

 private:
  // The order matters: the grid is built on the table and the dialog, and is destroyed before them
  // because its destructor still uses its parent window.
  MemoryTable table_;
  Dialog dialog_;
  DataList grid_;
};

}  // namespace

void ShowReactionsTable(Owner owner, const ResultDiagrams& results) {
  std::vector<std::string> titles;
  for (int i = 0; i < kReactionColumnCount; ++i)
    titles.push_back(ResultString(result_string::kReactionColumns + i));
  // The temporary lives to the end of the full expression, and so for as long as Run lasts.
  TableDialog(owner, ReactionTableTemplate(), kHelp, result_help::kReactions, titles, ReactionRows(results))
      .dialog()
      .Run();
}

void ShowFrequencyTable(Owner owner, const VibrationModes& modes, double length) {
  TableDialog table(owner, FrequencyTableTemplate(), kFrequencyHelp, result_help::kFrequencies,
                    {"Номер", "Частота;[рад/с]", "Частота;[Гц]"}, FrequencyRows(modes));
  table.dialog().OnCommand(kShowMode, [&] {
    // Row 0 means an empty table and opens nothing; row 1 is mode 0.
    if (table.SelectedRow() > 0) ShowGraph(table.dialog(), ModeGraph(modes, table.SelectedRow() - 1, length));
  });
  table.dialog().Run();
}

}  // namespace kalvo::beam
