// The real orvanta.exe started from a folder that refuses every write, as a game folder under Program Files does
// for a program that Windows does not virtualize: the per-victim counts go on in the per-user copy, where Windows'
// file virtualization keeps such a file, starting from the counts that were in the folder.

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness/printed_log.h"
#include "harness/process.h"
#include "harness/program_under_test.h"
#include "harness/scratch_folder.h"
#include "harness/settings_registry.h"
#include "harness/standin_console.h"
#include "test_support/file_bytes.h"
#include "test_support/waiting.h"

namespace orvanta {
namespace {

using namespace harness;
using namespace test_support;

// What unwritable-folder-run leaves in the folder: an earlier session had beaten Bob twice.
const std::string kEarlierCounts = "[Bob]\r\nkills=3\r\n";

bool refusesWrites(const ScratchFolder& folder) {
  HANDLE probe = CreateFileA(folder.file("write probe").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  HANDLE counts =
      CreateFileA(folder.file("skarvel.dll").c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  const bool refused = probe == INVALID_HANDLE_VALUE && counts == INVALID_HANDLE_VALUE;
  for (HANDLE opened : {probe, counts}) {
    if (opened != INVALID_HANDLE_VALUE) CloseHandle(opened);
  }
  return refused;
}

class UnwritableFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    endStartedPrograms();
    clearSettings();
    removePerUserCopies(folder_.path);
  }

  void TearDown() override {
    endStartedPrograms();
    removePerUserCopies(folder_.path);
  }

  const ScratchFolder folder_{std::filesystem::path(UNWRITABLE_FOLDER).make_preferred().string()};
};

TEST_F(UnwritableFolderTest, TheCountsGoOnInThePerUserCopyAndTheRepliesShowThem) {
  if (!refusesWrites(folder_)) {
    GTEST_SKIP() << folder_.path << " can be written; tests/wine/unwritable-folder-run makes it immutable";
  }
  ASSERT_EQ(fileBytes(folder_.file("skarvel.dll")).value_or(""), kEarlierCounts)
      << "not as unwritable-folder-run left it";
  storeSetting("messages", "sabermsg", "%n %i");
  storeSetting("messages", "kickmsg", "%n kicked %i");
  const ScratchFolder consoleFolder = freshScratchFolder(WithGame::no);
  StandinConsole console = StandinConsole::start(consoleFolder);
  ASSERT_NE(console.window(), nullptr);
  Process program;
  const HWND window = startOrvanta(program, folder_);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(waitUntilWatching(window, console));

  struct Kill {
    const char* printed;
    const char* reply;
  };
  const std::vector<Kill> kills = {
      {"Bob^7 was sabered by Exact Name^7", "say Bob 3"},
      {"Ann^7 was sabered by Exact Name^7", "say Ann 1"},
      {"Bob^7 received a kick from Exact Name^7", "say Bob kicked 4"},
  };
  for (std::size_t i = 0; i < kills.size(); ++i) {
    SCOPED_TRACE(kills[i].printed);
    const std::string before = console.log();
    console.print(kills[i].printed);
    ASSERT_TRUE(console.waitForCommands(i + 1)) << "no reply to the line";
    EXPECT_EQ(console.commands().at(i), kills[i].reply);
    // The program leaves the log as the game printed it: the line, the reply's echo and chat line after it.
    const std::string typed = console.commands().at(i);
    const std::string after = before + shownText(kills[i].printed) + answerLines(console, typed);
    ASSERT_TRUE(waitUntil([&] { return console.log() == after; })) << console.log();
  }

  EXPECT_EQ(fileBytes(folder_.perUserCopy("skarvel.dll")).value_or(""), "[Bob]\r\nkills=5\r\n[Ann]\r\nkills=2\r\n");
  EXPECT_EQ(fileBytes(folder_.file("skarvel.dll")).value_or(""), kEarlierCounts);
  EXPECT_TRUE(waitUntil([] { return storedText("program", "kills") == "3"; }));
}

}  // namespace
}  // namespace orvanta
