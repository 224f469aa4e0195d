// The real orvanta.exe closed while another program (a virus scanner, a backup tool) holds the per-victim file:
// the kill counted meanwhile is kept in the settings store, and the next start adds it to the file, once.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "harness/program_under_test.h"
#include "harness/settings_registry.h"
#include "harness/watched_console_test.h"
#include "test_support/file_bytes.h"
#include "test_support/waiting.h"

namespace orvanta {
namespace {

using namespace harness;
using namespace test_support;

const std::string kEarlierCounts = "[Bob]\r\nkills=3\r\n";

class KeptCountsTest : public WatchedConsoleTest {
 protected:
  void TearDown() override { letGoOfCountsFile(); }

  // Opens the file with no sharing, between two of the program's writes, which open it only for a moment.
  ::testing::AssertionResult holdCountsFile() {
    const bool held = waitUntil(
        [&] {
          countsHeld_ = CreateFileA(folder_.file(kCountsFile).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
          return countsHeld_ != INVALID_HANDLE_VALUE;
        },
        5000);
    if (held) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the per-victim file could not be opened alone: " << GetLastError();
  }
  void letGoOfCountsFile() {
    if (countsHeld_ != INVALID_HANDLE_VALUE) CloseHandle(countsHeld_);
    countsHeld_ = INVALID_HANDLE_VALUE;
  }

  // Closes the main window as the user does, and waits until the program has ended.
  ::testing::AssertionResult closeProgram() {
    PostMessageA(window_, WM_CLOSE, 0, 0);
    if (program_.waitForExit(kPatientMs)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program still runs";
  }

  std::string countsInFile() const { return fileBytes(folder_.file(kCountsFile)).value_or("<no file>"); }

  HANDLE countsHeld_ = INVALID_HANDLE_VALUE;
};

TEST_F(KeptCountsTest, AKillTheHeldFileMissedAtCloseIsInItAfterTheNextStartOnce) {
  ASSERT_NO_FATAL_FAILURE(start({}, kEarlierCounts));
  ASSERT_TRUE(holdCountsFile());
  print(killLine("Bob"));
  waitForReplies(1);
  ASSERT_EQ(replies(), std::vector<std::string>{killReply("Bob", 1)});
  ASSERT_TRUE(waitUntil([] { return storedText("program", "kills") == "1"; }, 5000)) << "the kill went uncounted";

  // Off the screen at once, while the program still tries the file for a moment.
  PostMessageA(window_, WM_CLOSE, 0, 0);
  EXPECT_TRUE(waitUntil([&] { return !IsWindowVisible(window_); }, 1000)) << "the main window still shows";
  EXPECT_TRUE(program_.running()) << "the program did not wait for the file";
  ASSERT_TRUE(program_.waitForExit(kPatientMs).has_value()) << "the program still runs";
  letGoOfCountsFile();
  EXPECT_EQ(countsInFile(), kEarlierCounts);

  window_ = startOrvanta(program_, folder_);
  ASSERT_NE(window_, nullptr) << "the main window did not show again";
  // Start-up has added the kept kill by the time the window shows.
  EXPECT_EQ(countsInFile(), "[Bob]\r\nkills=4\r\n");
  ASSERT_TRUE(closeProgram());

  window_ = startOrvanta(program_, folder_);
  ASSERT_NE(window_, nullptr) << "the main window did not show a third time";
  ASSERT_TRUE(closeProgram());
  expectKillsCounted({"Bob"});
}

}  // namespace
}  // namespace orvanta
