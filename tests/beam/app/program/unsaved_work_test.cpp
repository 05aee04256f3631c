// Новый, Загрузить, Выход and the close button ask before a changed beam is dropped.
#include "tests/support/unsaved_work.h"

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

}  // namespace
}  // namespace kalvo::beam
