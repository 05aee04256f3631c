// Новый, Загрузить, Выход and the close button ask before a changed drawing is dropped.
#include "tests/support/unsaved_work.h"

#include <optional>

#include "plate/model/plate_archive.h"
#include "plate/ui/plate_program.h"
#include "resources/sevrin/dialogs.h"
#include "tests/core/editor/editor_user.h"

namespace kalvo::plate {
namespace {

// Entities in the main list of a drawing, or of the drawing in a file; -1 for a file that does not load.
size_t EntitiesIn(const Drawing& drawing) { return drawing.MainEntityList().size(); }
// The -1 equals none of the counts that the callbacks below compare with, so a file that cannot be
// read counts as one without the change.
int EntitiesInFile(const std::string& path) {
  const LoadedArchive archive = ReadArchiveFile(path);
  return archive.status == ArchiveStatus::kLoaded ? static_cast<int>(EntitiesIn(archive.body.drawing)) : -1;
}

// The number of entities alone tells the states apart: 0 is a new document, 1 is one.kxm, 2 is
// one.kxm with the added point, 3 is three.kxm. A new state needs a count of its own.
class SevrinUnsavedWork : public testing::Test {
 protected:
  SevrinUnsavedWork() {
    // A segment, and three.
    for (const auto& [name, count] : {std::pair{"one.kxm", 1}, std::pair{"three.kxm", 3}}) {
      ArchiveBody body{.analysis = {.task = TaskType::kPlaneStress}};
      for (int i = 0; i < count; ++i)
        body.drawing.Add(NewSegmentEntity({{20, 20.0 + 10 * i}, {120, 20.0 + 10 * i}}));
      EXPECT_EQ(WriteArchiveFile(driver_.Path(name), body.drawing, body.analysis, body.view),
                SaveStatus::kSaved);
    }
  }
  // The body runs before the members are destroyed, so the dialogs are closed while the program
  // still exists.
  ~SevrinUnsavedWork() override { driver_.CloseModals(); }

  size_t Entities() const { return EntitiesIn(program_->editor().drawing); }

  // The callbacks capture this, so the cases must not outlive the fixture. Those that reach into
  // program_ may run only after start has filled it.
  UnsavedWorkCases Cases() {
    return UnsavedWorkCases(
        driver_,
        {.start = [this] { program_.emplace(); },
         .change =
             [this] {
               // The point lies at y = 45, off the segment at y = 20, and brings the count from 1
               // to 2.
               EditorUser(driver_, program_->edit_area()).Use("Построение/Точка/Свободная", {{70, 45}});
             },
         .shows_change = [this] { return Entities() == 2; },
         .file_has_change = [](const std::string& path) { return EntitiesInFile(path) == 2; },
         .file = driver_.Path("one.kxm"),
         .other_file = driver_.Path("three.kxm"),
         .shows_other_file = [this] { return Entities() == 3; },
         .shows_new_document = [this] { return Entities() == 0; },
         .is_open = [this] { return program_->edit_area().window().IsVisible(); },
         .exit_question = "Выход из программы?",
         .change_new =
             [this] {
               // The archives made above carry their task with them; a new document gets its task
               // here before anything is drawn. Its one point then makes the count 1, not 2.
               driver_.Menu("Задача");
               driver_.Press(task_dialog::kTaskBase + static_cast<int>(TaskType::kPlaneStress));
               driver_.Press(kOk);
               EditorUser(driver_, program_->edit_area()).Use("Построение/Точка/Свободная", {{70, 45}});
             },
         .file_has_new_change = [](const std::string& path) { return EntitiesInFile(path) == 1; }});
  }

  // Declared before program_ and therefore destroyed after it.
  Driver driver_;
  std::optional<PlateProgram> program_;
};

TEST_F(SevrinUnsavedWork, AChangedDrawingIsSavedDroppedOrKeptAsTheUserAnswers) {
  Cases().ChangedFileDocument();
}

TEST_F(SevrinUnsavedWork, AnUnchangedDrawingGoesWithoutAQuestion) { Cases().UnchangedDocument(); }

TEST_F(SevrinUnsavedWork, ASaveThatAsksForANameOrFailsKeepsWhatIsNotSaved) { Cases().SavesThatAskOrFail(); }

TEST_F(SevrinUnsavedWork, NothingIsAskedAfterASaveALoadOrANewDocument) { Cases().UnchangedAfterEachAnswer(); }

TEST_F(SevrinUnsavedWork, AShippedFileGoesWithoutAQuestionAndEscapeKeepsAChangedOne) {
  // The macro must expand to a string literal, since it is joined to the path at compile time.
  Cases().ShippedFileAndEscape(KALVO_SOURCE_DIR "/examples/plate.kxm");
}

}  // namespace
}  // namespace kalvo::plate
