// Новый, Загрузить, Выход and the close button ask before a changed beam is dropped.
#include "tests/support/unsaved_work.h"

#include "beam/app/files/section_format.h"
#include "core/analysis/archive/archive_header.h"
#include "tests/beam/app/program/marvek_test.h"

namespace kalvo::beam {
namespace {

// The beam in an archive, when it loads.
std::optional<BeamDocument> BeamInFile(const std::string& path) {
  const std::optional<Bytes> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  ByteReader in(*bytes);
  BeamDocument document;
  ViewTransform view;
  if (!ReadArchiveHeader(in, kBeamMagic) || !ReadBeamArchive(in, document, view)) return std::nullopt;
  return document;
}

// Entities in the drawing of a section file; -1 when it does not load.
int EntitiesInSectionFile(const std::string& path) {
  const std::optional<Bytes> bytes = ReadFile(path);
  if (!bytes) return -1;
  ByteReader in(*bytes);
  if (!ReadArchiveHeader(in, kBeamMagic)) return -1;
  const std::optional<SectionFile> file = ReadSectionFile(in);
  return file ? static_cast<int>(file->drawing.MainEntityList().size()) : -1;
}

class MarvekUnsavedWork : public MarvekTest {
 protected:
  MarvekUnsavedWork() {
    AddSegment("100", 20, 40);
    FileCommand("Сохранить", "bar.mvs");
    EXPECT_TRUE(
        ReplaceFile(driver.Path("shaft.mvs"), ReadFile(KALVO_SOURCE_DIR "/examples/shaft.mvs").value()));
  }

  UnsavedWorkCases Cases() {
    return UnsavedWorkCases(
        driver, {.start = [this] { Start(); },
                 .change = [this] { driver.Menu("Задать/Заделка на правом конце"); },
                 .shows_change = [this] { return beam().clamped_right; },
                 .file_has_change =
                     [](const std::string& path) {
                       const std::optional<BeamDocument> saved = BeamInFile(path);
                       return saved && saved->beam.clamped_right;
                     },
                 .file = driver.Path("bar.mvs"),
                 .other_file = driver.Path("shaft.mvs"),
                 // The example comes with its results.
                 .shows_other_file = [this] { return !(program->document().results == BeamResults{}); },
                 .shows_new_document = [this] { return !BeamIsDefined(beam()); },
                 .is_open = [this] { return program->area().window().IsVisible(); },
                 .change_new = [this] { AddSegment("50", 20, 40); },
                 .file_has_new_change =
                     [](const std::string& path) {
                       const std::optional<BeamDocument> saved = BeamInFile(path);
                       return saved && saved->beam.segments.size() == 1;
                     }});
  }
};

TEST_F(MarvekUnsavedWork, AChangedBeamIsSavedDroppedOrKeptAsTheUserAnswers) { Cases().ChangedFileDocument(); }

TEST_F(MarvekUnsavedWork, AnUnchangedBeamGoesWithoutAQuestion) { Cases().UnchangedDocument(); }

TEST_F(MarvekUnsavedWork, ASaveThatAsksForANameOrFailsKeepsWhatIsNotSaved) { Cases().SavesThatAskOrFail(); }

// A file saved from an empty beam loads nothing: the beam that stays is not what that file holds.
TEST_F(MarvekUnsavedWork, ABeamThatAnEmptyFileLeftIsAskedAbout) {
  const std::uint8_t header[] = {'M', 'R', 'V', 'F', 1, 0, 3, 0};
  ASSERT_TRUE(ReplaceFile(driver.Path("empty.mvs"), header));
  FileCommand("Загрузить", "empty.mvs");
  EXPECT_EQ(driver.Message(), "");
  ASSERT_TRUE(BeamIsDefined(beam()));
  driver.Menu("Файл/Выход");
  EXPECT_EQ(driver.AnswerMessage("Да"), kSaveChangesQuestion);
  EXPECT_EQ(BeamInFile(driver.Path("empty.mvs"))->beam.segments.size(), 1u);
}

// The section editor's Новый and Загрузить ask in the same way; its Отменить is there to drop the changes.
TEST_F(MarvekUnsavedWork, TheSectionEditorAsksBeforeItsDrawingIsDropped) {
  const std::string path = driver.Path("section.mvc");
  const auto draw_point = [this](double y) {
    driver.Menu("Построение/Точка/Свободная");
    ClickSection({50, y});
  };
  OpenNewSegmentDialog();
  driver.Press("Задать сечение");
  driver.Menu("Файл/Новый");
  EXPECT_EQ(driver.Message(), "") << "the drawing that the editor opened with";
  driver.Menu("Файл/Новый");
  EXPECT_EQ(driver.Message(), "") << "a new drawing";

  draw_point(50);
  driver.Menu("Файл/Новый");
  EXPECT_EQ(driver.AnswerMessage("Отмена"), kSaveChangesQuestion);
  // Да on a drawing without a name asks for one, then Загрузить goes on.
  driver.Menu("Файл/Загрузить");
  EXPECT_EQ(driver.AnswerMessage("Да"), kSaveChangesQuestion);
  driver.ChooseFile(path);
  EXPECT_EQ(EntitiesInSectionFile(path), 1);
  driver.ChooseFile(path);
  EXPECT_EQ(driver.Message(), "");

  draw_point(60);
  driver.Menu("Файл/Новый");
  EXPECT_EQ(driver.AnswerMessage("Да"), kSaveChangesQuestion);
  EXPECT_EQ(driver.Title(), "Kalvo Marvek") << "saved to the file that was loaded, without a file dialog";
  EXPECT_EQ(EntitiesInSectionFile(path), 2);
  draw_point(70);
  driver.Menu("Файл/Новый");
  EXPECT_EQ(driver.AnswerMessage("Нет"), kSaveChangesQuestion);
  EXPECT_EQ(EntitiesInSectionFile(path), 2);
  driver.Menu("Файл/Новый");
  EXPECT_EQ(driver.Message(), "");
}

TEST_F(MarvekUnsavedWork, NothingIsAskedAfterASaveALoadOrANewDocument) { Cases().UnchangedAfterEachAnswer(); }

TEST_F(MarvekUnsavedWork, AShippedFileGoesWithoutAQuestionAndEscapeKeepsAChangedOne) {
  Cases().ShippedFileAndEscape(KALVO_SOURCE_DIR "/examples/shaft.mvs");
}

// Да writes the section file that was loaded last, and the title names it.
TEST_F(MarvekUnsavedWork, TheSectionEditorNamesTheFileThatItsYesWrites) {
  AddSegment("100", 20, 40);
  ClickBeam(10, MouseButton::kRight);
  driver.Press("Задать сечение");
  FileCommand("Сохранить", "b.mvc");
  FileCommand("Сохранить", "a.mvc");
  FileCommand("Загрузить", "b.mvc");
  EXPECT_THAT(driver.Title(), testing::EndsWith("/b.mvc]"));
  driver.Menu("Построение/Точка/Свободная");
  ClickSection({80, 80});
  driver.Menu("Файл/Новый");
  ASSERT_EQ(driver.AnswerMessage("Да"), kSaveChangesQuestion);
  EXPECT_EQ(EntitiesInSectionFile(driver.Path("b.mvc")), EntitiesInSectionFile(driver.Path("a.mvc")) + 1);
}

}  // namespace
}  // namespace kalvo::beam
