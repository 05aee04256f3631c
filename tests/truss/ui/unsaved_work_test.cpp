// Новый, Загрузить, Выход, the close button and Демо ask before a changed truss is dropped.
#include "tests/support/unsaved_work.h"

#include <optional>

#include "resources/dolgar/dialogs.h"
#include "tests/truss/sample_trusses.h"
#include "truss/model/archive.h"
#include "truss/ui/truss_program.h"

namespace kalvo::truss {
namespace {

// Runs the shared unsaved-work scenarios against the truss program. The constructor writes two
// archives to switch between, a triangle with three rods and a frame with two, so the number of
// rods tells which one is open. Cases() wraps the program in callbacks that start it, change the
// truss and look at the model or a saved file, and each test passes them through one scenario. The
// program exists only after the start callback has run, so the other callbacks depend on that
// order.
class DolgarUnsavedWork : public testing::Test {
 protected:
  DolgarUnsavedWork() {
    EXPECT_TRUE(WriteTrussArchive(driver_.Path("triangle.dgx"), Triangle()));
    EXPECT_TRUE(WriteTrussArchive(driver_.Path("frame.dgx"), TwoRodFrame()));
  }
  ~DolgarUnsavedWork() override { driver_.CloseModals(); }

  const TrussModel& Model() const { return program_->workspace.model; }

  static bool HasNewArea(const TrussModel& model) {
    // all_of is true for an empty list, so without this check a new, empty truss would count as
    // changed.
    return !model.rods.empty() &&
           std::ranges::all_of(model.rods, [](const TrussRod& rod) { return rod.parameters.area == 50; });
  }

  UnsavedWorkCases Cases() {
    // The callbacks capture this and look at program_ when they are called, so they stay valid
    // when start replaces the program with a new one.
    return UnsavedWorkCases(
        driver_,
        {.start = [this] { program_.emplace(); },
         .change =
             [this] {
               driver_.Menu("Инструменты/Одинаковые сечения");
               driver_.Fill(kAreaEdit, "50");
               driver_.Press(kOk);
             },
         .shows_change = [this] { return HasNewArea(Model()); },
         .file_has_change =
             [](const std::string& path) {
               const std::optional<TrussModel> saved = ParseTrussArchive(ReadFile(path).value_or(Bytes{}));
               return saved && HasNewArea(*saved);
             },
         .file = driver_.Path("triangle.dgx"),
         .other_file = driver_.Path("frame.dgx"),
         .shows_other_file = [this] { return Model().RodCount() == 2; },
         .shows_new_document = [this] { return Model().nodes.empty(); },
         .is_open = [this] { return program_->MainWindow().IsVisible(); },
         .other_commands = {{"Подсказка/Демо", [this] { return driver_.IsEnabled(kNextButton); }}},
         .exit_question = "Выход из Калво Dolgar?",
         .change_new =
             [this] {
               // An empty truss has no rods whose area could change, so here the change is a
               // single node, which the saved file is then checked for.
               driver_.Menu("Инструменты/Узлы");
               driver_.Click(program_->Editor(), {200, 200});
             },
         .file_has_new_change =
             [](const std::string& path) {
               const std::optional<TrussModel> saved = ParseTrussArchive(ReadFile(path).value_or(Bytes{}));
               return saved && saved->NodeCount() == 1;
             }});
  }

  // Declared before program_ so that the program is destroyed first, while the driver still
  // exists.
  Driver driver_;
  std::optional<TrussProgram> program_;
};

TEST_F(DolgarUnsavedWork, AChangedTrussIsSavedDroppedOrKeptAsTheUserAnswers) {
  Cases().ChangedFileDocument();
}

TEST_F(DolgarUnsavedWork, AnUnchangedTrussGoesWithoutAQuestion) { Cases().UnchangedDocument(); }

TEST_F(DolgarUnsavedWork, ASaveThatAsksForANameOrFailsKeepsWhatIsNotSaved) { Cases().SavesThatAskOrFail(); }

TEST_F(DolgarUnsavedWork, NothingIsAskedAfterASaveALoadOrANewDocument) { Cases().UnchangedAfterEachAnswer(); }

TEST_F(DolgarUnsavedWork, AShippedFileGoesWithoutAQuestionAndEscapeKeepsAChangedOne) {
  Cases().ShippedFileAndEscape(KALVO_SOURCE_DIR "/examples/truss.dgx");
}

}  // namespace
}  // namespace kalvo::truss
