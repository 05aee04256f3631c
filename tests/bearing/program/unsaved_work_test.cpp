// Загрузить, Выход and the close button ask before a changed bearing is dropped; its results are part of it.
#include "tests/support/unsaved_work.h"

#include "tests/bearing/program/program_fixture.h"
#include "tests/bearing/reference_cases.h"

namespace kalvo::bearing {
namespace {

// The bearing in an archive, when it loads.
std::optional<Document> BearingInFile(const std::string& path) {
  Document document;
  // A file that cannot be read becomes empty bytes, so a missing file and a damaged one both end
  // as nullopt.
  if (ReadBearingArchive(ReadFile(path).value_or(Bytes{}), document) != ReadStatus::kRead)
    return std::nullopt;
  return document;
}

// Hands the shared unsaved-work scenarios what they need to know of this program: how to start it,
// how to change a document, and how to see that change on screen and in a file.
class LisbrokUnsavedWork : public Lisbrok {
 protected:
  LisbrokUnsavedWork() {
    // Neither document has results yet, so results can serve as the mark of a change. Their kinds
    // differ, which tells the second file from the first once it is open.
    EXPECT_TRUE(ReplaceFile(driver.Path("thrust.lbk"), WriteBearingArchive(ThrustCase())));
    EXPECT_TRUE(ReplaceFile(driver.Path("fluid.lbk"), WriteBearingArchive(FluidCase())));
  }

  // The callbacks hold `this`, so the returned object must not outlive the fixture; the tests use
  // it as a temporary.
  UnsavedWorkCases Cases() {
    return UnsavedWorkCases(driver,
                            {.start = [this] { Restart(); },
                             // The results that the calculation brings are saved with the input.
                             .change = [this] { driver.Menu("Расчет"); },
                             .shows_change = [this] { return Current().has.results; },
                             .file_has_change =
                                 [](const std::string& path) {
                                   const std::optional<Document> saved = BearingInFile(path);
                                   // The archive is read back from disk, so this shows what was
                                   // really saved and not what the window holds.
                                   return saved && saved->has.results;
                                 },
                             .file = driver.Path("thrust.lbk"),
                             .other_file = driver.Path("fluid.lbk"),
                             .shows_other_file = [this] { return Current().kind == BearingKind::kFluid; },
                             .is_open = [this] { return driver.HasWindow("Lisbroke"); },
                             .change_new =
                                 [this] {
                                   // Starts from a window without a file. Geometry and conditions
                                   // are entered but no oil, and that is already enough to save.
                                   ChooseKind(kThrustRadio);
                                   driver.Menu(kGeometryMenu);
                                   Enter({"100", "200", "10", "0.005", "0.005", "1.6", "1.6"});
                                   driver.Menu(kConditionsMenu);
                                   Enter({"10000", "1000", "40", "8", "2", "2"});
                                 },
                             .file_has_new_change =
                                 [](const std::string& path) {
                                   const std::optional<Document> saved = BearingInFile(path);
                                   return saved && saved->kind == BearingKind::kThrust;
                                 }});
  }
};

TEST_F(LisbrokUnsavedWork, AChangedBearingIsSavedDroppedOrKeptAsTheUserAnswers) {
  Cases().ChangedFileDocument();
}

TEST_F(LisbrokUnsavedWork, AnUnchangedBearingGoesWithoutAQuestion) { Cases().UnchangedDocument(); }

TEST_F(LisbrokUnsavedWork, ASaveThatAsksForANameOrFailsKeepsWhatIsNotSaved) {
  Cases().SavesThatAskOrFail();
  // A kind alone cannot be saved: Да then keeps the window and its kind.
  Restart();
  // The kind counts as a change, so leaving brings up the question, although there is no input yet
  // that a file could take.
  ChooseKind(kThrustRadio);
  driver.Menu("Файл/Выход");
  ASSERT_EQ(driver.AnswerMessage("Да"), kSaveChangesQuestion);
  // The refused save cancels the exit as well: the window stays open and the chosen kind is not
  // lost.
  EXPECT_EQ(driver.TakeMessage(), "Необходимо ввести данные перед записью в файл.");
  EXPECT_TRUE(driver.HasWindow("Lisbroke"));
  EXPECT_EQ(Current().kind, BearingKind::kThrust);
}

TEST_F(LisbrokUnsavedWork, NothingIsAskedAfterASaveALoadOrANewDocument) {
  Cases().UnchangedAfterEachAnswer();
}

TEST_F(LisbrokUnsavedWork, AShippedFileGoesWithoutAQuestionAndEscapeKeepsAChangedOne) {
  Cases().ShippedFileAndEscape(KALVO_SOURCE_DIR "/examples/bearing.lbk");
}

}  // namespace
}  // namespace kalvo::bearing
