// Safe saving and the settings files.
#include "platform/system/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "platform/system/settings.h"
#include "tests/support/temp_folder.h"

namespace kalvo {
namespace {

// Exits with 0 when a save is refused under a limit of 1000 bytes a file.
void SaveUnderSizeLimit(std::size_t size, void (*on_limit)(int)) {
  // Set before the limit, as the signal's default action would end the process. When it is
  // ignored, the write fails with an error instead.
  std::signal(SIGXFSZ, on_limit);
  // The limit holds for the whole process, so this function may run only in the child that
  // EXPECT_EXIT starts.
  const rlimit limit{1000, 1000};
  setrlimit(RLIMIT_FSIZE, &limit);
  std::_Exit(ReplaceFile("beam.mvs", Bytes(size, 7)) ? 1 : 0);
}

TEST(Files, AFailedOrKilledSaveLeavesTheOldFile) {
  const TempFolder folder;
  EXPECT_FALSE(ReplaceTextFile("no/such/folder.mvs", "new"));
  ASSERT_TRUE(ReplaceTextFile("beam.mvs", "old"));
  for (const std::size_t size : {2000, 200000}) {
    // Both sizes are over the limit. Here the save sees a failed write and must report it; in the
    // next check the process dies at that write, with no chance to tidy up.
    EXPECT_EXIT(SaveUnderSizeLimit(size, SIG_IGN), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(SaveUnderSizeLimit(size, [](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL),
                "");
    EXPECT_EQ(ReadTextFile("beam.mvs"), "old");
  }
}

TEST(Files, AProgramKilledWhileSavingLeavesTheOldFileOrTheNewOneWhole) {
  const TempFolder folder;
  // Each content is 3 MiB of a single letter, so a mixture of the two or a cut file equals
  // neither.
  const Bytes first(3 << 20, 'a'), second(3 << 20, 'b');
  ASSERT_TRUE(ReplaceFile("beam.mvs", first));
  for (int delay_ms = 1; delay_ms <= 40; delay_ms += 3) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves until it is killed and never returns into the test. Save 0 writes second,
      // so the file changes from the first save on.
      for (int save = 0;; ++save) (void)ReplaceFile("beam.mvs", save % 2 ? first : second);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that nothing writes to the file while it is read
    // below.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::optional<Bytes> kept = ReadFile("beam.mvs");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(*kept == first || *kept == second) << "killed after " << delay_ms << " ms";
  }
}

TEST(Files, OnlyRegularFilesAreRead) {
  const TempFolder folder;
  // /dev/zero opens and reads well but has no end, so reading until the end would not return.
  for (const char* path : {"missing", ".", "/dev/zero"}) EXPECT_FALSE(ReadFile(path)) << path;
}

TEST(Files, FreeSpaceIsThatOfTheTargetsFileSystem) {
  const TempFolder folder;
  const double expected = std::filesystem::space(".").available;
  // Other programs may use the disk between the two readings, hence the wide tolerance.
  EXPECT_NEAR(GetFreeDiskSpace(folder.Path("new.kxm")), expected, 0.25 * expected);
  EXPECT_EQ(GetFreeDiskSpace("/proc/new.kxm"), 0u);
}

TEST(Settings, WritingKeepsWhatTheUserPutThere) {
  const TempFolder folder;
  const std::string path = folder.Path("config/kalvo/a.ini");
  const Settings settings("a.ini");
  // The file does not exist yet, so the fallback is returned. The same object sees the file once
  // it is written below.
  EXPECT_EQ(settings.Integer("editor", "units", 4), 4);
  ASSERT_TRUE(CreateFolder(SettingsFolder()));
  ASSERT_TRUE(
      ReplaceTextFile(path, "; mine\r\n[Editor]\r\nUnits = 2\r\nscale=x\r\n[Path]\r\nHelp=/a, b\r\n"));
  // Section and key match regardless of case.
  EXPECT_EQ(settings.Integer("editor", "units", 4), 2);
  // The stored x is not a number, so the fallback stands in for it.
  EXPECT_EQ(settings.Number("editor", "scale", 1.5), 1.5);
  EXPECT_EQ(settings.Text("Path", "Help"), "/a, b");

  // An existing key is replaced in its place and takes the caller's spelling; a new one goes to
  // the end of its section. ReplaceSection instead drops the old keys, here Help.
  EXPECT_TRUE(settings.Write("editor", {{"units", "3"}, {"pal", "1"}}));
  EXPECT_TRUE(settings.ReplaceSection("Path", {{"Other", "x"}}));
  EXPECT_EQ(ReadTextFile(path), "; mine\n[Editor]\nunits=3\nscale=x\npal=1\n[Path]\nOther=x\n");
}

}  // namespace
}  // namespace kalvo
