// The stand-in console's ways of testing a watcher harder than a quiet game does: several lines in one print,
// another player's chat slipping in between the messages of another process, and the server's flood protection.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/scratch_folder.h"
#include "harness/standin_console.h"
#include "test_support/game_console.h"
#include "test_support/waiting.h"

namespace orvanta {
namespace {

using namespace harness;
using namespace test_support;

class StandinModesTest : public ::testing::Test {
 protected:
  void start(StandinModes modes) {
    folder_ = freshScratchFolder(WithGame::no);
    console_ = StandinConsole::start(folder_.path, folder_.file("console transcript.txt"), "Bob", modes);
    ASSERT_NE(console_.window(), nullptr);
    inputLine_ = consoleBox(console_.window(), ConsoleBox::InputLine);
    log_ = consoleBox(console_.window(), ConsoleBox::Log);
  }

  ScratchFolder folder_;
  StandinConsole console_;
  HWND inputLine_ = nullptr;
  HWND log_ = nullptr;
};

TEST_F(StandinModesTest, ABackslashAndNInAPrintedLineBreakTheLineAndABackslashAtTheEndLeavesItUnended) {
  start({});
  console_.print("Bob^7 was sabered by Mira^7\\nMira^7: ^2gg\\n");
  console_.print("a \\ backslash, \\N and \\\\ within");
  console_.print("begun \\");
  console_.print("and ended");
  EXPECT_EQ(console_.log(),
            "Bob was sabered by Mira\r\nMira: gg\r\n\r\na \\ backslash, \\N and \\\\ within\r\nbegun and ended\r\n");
}

// One message: WM_GETTEXT into a buffer that holds any log of these tests.
std::string readWhole(HWND log) {
  std::string text(65536, '\0');
  text.resize(static_cast<std::size_t>(SendMessageA(log, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

std::string racerLines(int first, int last) {
  std::string lines;
  for (int n = first; n <= last; ++n) lines += "Racer: chatter " + std::to_string(n) + "\r\n";
  return lines;
}

// A watcher that selects a stretch of the log to remove it finds, racing, that the next print has moved the
// selection to the end, so the removal removes nothing.
TEST_F(StandinModesTest, RacingEveryMessageFromOutsideIsFollowedByOneChatLine) {
  start({.race = true});
  console_.print("first");  // the print box is not the game's: nothing races
  // Under Wine an ANSI WM_GETTEXTLENGTH from another process arrives as two messages: the length, then the text
  // that turns it into a length in ANSI characters.
  EXPECT_EQ(SendMessageA(log_, WM_GETTEXTLENGTH, 0, 0), 7);
  EXPECT_EQ(readWhole(log_), "first\r\n" + racerLines(1, 2));

  SendMessageA(log_, EM_SETSEL, 0, 7);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(log_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, end) << "the print after EM_SETSEL did not move the selection";
  EXPECT_EQ(end, ("first\r\n" + racerLines(1, 4)).size());
  SendMessageA(log_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(""));
  EXPECT_EQ(readWhole(log_), "first\r\n" + racerLines(1, 6));

  enterLine(inputLine_, "echo typed");
  const std::string log = readWhole(log_);
  EXPECT_EQ(log.substr(0, log.find("typed\r\n", log.find("]echo typed") + 11)),
            "first\r\n" + racerLines(1, 8) + "]echo typed\r\n" + racerLines(9, 9))
      << log;
}

TEST_F(StandinModesTest, WithFloodProtectionAChatWithinASecondOfTheCommandBeforeIsDropped) {
  start({.floodProtect = true});
  struct Typed {
    DWORD afterMs;
    const char* line;
  };
  // Every command the server gets starts its second afresh, the ignored ones too; the console's own don't.
  const std::vector<Typed> typed = {{0, "say one"},      {0, "say two"},     {1100, "say three; say four"},
                                    {1100, "g_gravity 800"}, {400, "say five"}, {1100, "echo local"},
                                    {0, "say six"}};
  for (const Typed& line : typed) {
    Sleep(line.afterMs);
    console_.type(line.line);
  }
  ASSERT_TRUE(waitUntil([&] { return console_.log().find("Bob: six") != std::string::npos; }, 5000))
      << console_.log();
  std::vector<std::string> accepted;
  for (const ReceivedCommand& command : console_.accepted()) accepted.push_back(command.text);
  EXPECT_EQ(accepted, (std::vector<std::string>{"say one", "say three", "say six"}));
  const std::string log = console_.log();
  for (const char* dropped : {"Bob: two", "Bob: four", "Bob: five"}) {
    EXPECT_EQ(log.find(dropped), std::string::npos) << dropped;
  }
  EXPECT_EQ(console_.commands().size(), typed.size()) << "the transcript still records every line typed";
}

}  // namespace
}  // namespace orvanta
