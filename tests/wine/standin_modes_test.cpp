// The stand-in console's ways of testing a watcher harder than a quiet game does: several lines in one print,
// prints where the log's caret is, replacing what the user selected, the log starting afresh and cleared by hand,
// the game stalling at another program's Enter, another player's chat slipping in between the messages of another
// process, and the server's timing and flood protection.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "harness/scratch_folder.h"
#include "harness/standin_console.h"
#include "harness/window_driver.h"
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

  // Prints `length` (at least 2) characters as the log shows them, in lines of up to 100 (CR LF included), 30
  // lines a print.
  void printCharacters(std::size_t length) {
    while (length > 0) {
      std::string print;
      for (int line = 0; line < 30 && length > 0; ++line) {
        std::size_t shown = std::min<std::size_t>(100, length);
        if (length - shown == 1) --shown;  // no line of one character: each ends with CR LF
        if (line > 0) print += "\\n";
        print += std::string(shown - 2, 'x');
        length -= shown;
      }
      console_.print(print);
    }
  }

  ScratchFolder folder_;
  StandinConsole console_;
  HWND inputLine_ = nullptr;
  HWND log_ = nullptr;
};

using Selection = std::pair<DWORD, DWORD>;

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
  const LRESULT copied = SendMessageA(log, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

std::string racerLines(int first, int last) {
  std::string lines;
  for (int n = first; n <= last; ++n) lines += "Racer: chatter " + std::to_string(n) + "\r\n";
  return lines;
}

// A watcher that selects a stretch of the log to remove it finds, racing, that the next print has replaced the
// stretch, as the game's print replaces the selection: its removal then removes nothing, and the chat line stands
// where the stretch was.
TEST_F(StandinModesTest, RacingEveryMessageFromOutsideIsFollowedByOneChatLineAtTheCaret) {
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
  EXPECT_EQ(start, end) << "the print after EM_SETSEL did not replace the selection";
  EXPECT_EQ(end, racerLines(4, 4).size());
  SendMessageA(log_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(""));
  EXPECT_EQ(readWhole(log_), racerLines(4, 6) + racerLines(1, 3));

  // What the console prints while it handles a message from outside is its own doing, and races nothing.
  enterLine(inputLine_, "g_gravity 800");
  EXPECT_EQ(readWhole(log_), racerLines(4, 8) + "]g_gravity 800\r\n" + racerLines(9, 9) + racerLines(1, 3));
}

// The user's drag over the log, made on the console's own thread: the prints that follow, the echo of a typed line
// and the chat the server sends back, land where the caret is and not at the end.
TEST_F(StandinModesTest, APrintLandsAtTheCaretAndReplacesTheStretchSelectedInTheLog) {
  start({});
  console_.print("one\\ntwo\\nthree");
  console_.selectInLog(5, 10);  // "two" and its line end
  console_.print("TWO");
  EXPECT_EQ(console_.log(), "one\r\nTWO\r\nthree\r\n");
  EXPECT_EQ(console_.logSelection(), (Selection{10, 10})) << "the caret stays after the print";

  console_.type("echo typed");
  ASSERT_TRUE(waitUntil([&] { return console_.log().find("typed\r\nthree") != std::string::npos; }, 5000))
      << console_.log();
  EXPECT_EQ(console_.log(), "one\r\nTWO\r\n]echo typed\r\ntyped\r\nthree\r\n");

  console_.selectInLog(0, 0);
  console_.type("say hi");
  ASSERT_TRUE(waitUntil([&] { return console_.log().find("Bob: hi") != std::string::npos; }, 5000))
      << console_.log();
  EXPECT_EQ(console_.log(), "]say hi\r\nBob: hi\r\none\r\nTWO\r\n]echo typed\r\ntyped\r\nthree\r\n");

  console_.selectInLog(0, -1);
  console_.print("all of it");
  EXPECT_EQ(console_.log(), "all of it\r\n");
}

TEST_F(StandinModesTest, TheLogStartsAfreshWithTheCaretAtItsEndOnceMoreThan32767CharactersArePrinted) {
  start({});
  printCharacters(32767);
  EXPECT_EQ(console_.log().size(), 32767u) << "up to the limit, every print is kept";
  console_.selectInLog(0, 5);  // where the caret is does not matter: the whole log goes
  console_.print("fresh");
  EXPECT_EQ(console_.log(), "fresh\r\n");
  EXPECT_EQ(console_.logSelection(), (Selection{7, 7}));
  console_.print("next");
  EXPECT_EQ(console_.log(), "fresh\r\nnext\r\n");
}

// Emptying the log takes away what was printed, not the count of it: the game starts afresh as early as before.
TEST_F(StandinModesTest, ClearEmptiesTheLogAndThePrintsBeforeItStillCountTowardsTheFreshStart) {
  start({});
  printCharacters(20000);
  console_.clear();
  EXPECT_EQ(console_.log(), "");
  printCharacters(12767);
  EXPECT_EQ(console_.log().size(), 12767u);
  console_.print("fresh");
  EXPECT_EQ(console_.log(), "fresh\r\n");
}

// The program finds the input line and the log as the console's first two "edit" children, with the game's
// buttons between them; the print box is the stand-in's own, after them.
TEST_F(StandinModesTest, TheConsoleHasTheGamesChildrenInTheGamesOrderAndCopyTakesTheWholeLogMovingNoPrint) {
  start({});
  std::vector<std::string> children;
  for (HWND child = GetWindow(console_.window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(classOf(child) + " " + textOf(child));
  }
  EXPECT_EQ(children, (std::vector<std::string>{"Edit ", "Button Copy", "Button Clear", "Button Quit", "Edit ",
                                                "Static Print:", "Edit ", "Button Print"}));

  console_.print("one\\ntwo");
  console_.selectInLog(5, 5);
  clickButton(FindWindowExA(console_.window(), nullptr, "Button", "Copy"));
  ASSERT_TRUE(OpenClipboard(nullptr));
  const char* copied = static_cast<const char*>(GetClipboardData(CF_TEXT));
  EXPECT_STREQ(copied, "one\r\ntwo\r\n");
  CloseClipboard();
  EXPECT_EQ(console_.logSelection(), (Selection{5, 5}));

  clickButton(FindWindowExA(console_.window(), nullptr, "Button", "Quit"));
  EXPECT_EQ(console_.process().waitForExit(5000), 0u);
}

// As a game busy with its frame when another program presses Enter in its console: that Enter returns only once
// the stall is over, and the line is taken then, as usual. The Enter after it is not held.
TEST_F(StandinModesTest, AStallAtTheNextEnterFromOutsideHoldsThatEnterOnly) {
  start({});
  console_.type("echo before");
  console_.stallAtNextEnter(2000);
  const auto pressed = std::chrono::steady_clock::now();
  console_.type("echo stalled");
  const auto held = std::chrono::steady_clock::now() - pressed;
  console_.type("echo after");
  ASSERT_TRUE(console_.waitForCommands(3));
  EXPECT_GE(held, std::chrono::milliseconds(2000));
  const std::vector<ReceivedCommand> received = console_.received();
  EXPECT_EQ(console_.commands(), (std::vector<std::string>{"echo before", "echo stalled", "echo after"}));
  EXPECT_GE(*received[1].ms - *received[0].ms, 2000u) << "the line is taken once the stall is over";
  EXPECT_LT(*received[2].ms - *received[1].ms, 2000u) << "only the next Enter stalls";
  ASSERT_TRUE(waitUntil([&] { return console_.log().ends_with("]echo after\r\nafter\r\n"); }, 5000))
      << console_.log();
  EXPECT_EQ(console_.log(), "]echo before\r\nbefore\r\n]echo stalled\r\nstalled\r\n]echo after\r\nafter\r\n");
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

// With seed 91 and up to 150 ms each way, the first command's delay to the server is 147 ms, the second's 0 ms:
// typed a second apart (up to 1,097 ms), the second is read within a second of the first, as the real server may
// read two commands typed exactly a second apart. With at most 150 ms of delay, commands typed 1,200 ms apart are
// read more than a second apart, whatever the draws.
TEST_F(StandinModesTest, WithFloodProtectionChatsTypedASecondApartCanBeIgnoredOnes1200MsApartAreBothTaken) {
  start({.floodProtect = true, .delayMaxMs = 150, .seed = 91});
  console_.type("say one");
  Sleep(1000);
  console_.type("say two");
  Sleep(1500);
  console_.type("say three");
  Sleep(1200);
  console_.type("say four");
  ASSERT_TRUE(waitUntil([&] { return console_.log().find("Bob: four") != std::string::npos; }, 5000))
      << console_.log();
  std::vector<std::string> accepted;
  for (const ReceivedCommand& command : console_.accepted()) accepted.push_back(command.text);
  std::string typedAt;
  for (const ReceivedCommand& command : console_.received()) typedAt += std::to_string(*command.ms) + " ";
  EXPECT_EQ(accepted, (std::vector<std::string>{"say one", "say three", "say four"})) << "typed at " << typedAt;
  EXPECT_EQ(console_.log().find("Bob: two"), std::string::npos);
}

TEST_F(StandinModesTest, TheServerSendsBackOnlyTheFirst150CharactersOfAChatText) {
  start({});
  std::string text;
  for (int n = 0; text.size() < 200; ++n) text += std::to_string(n % 10);
  console_.type("say " + text);
  ASSERT_TRUE(waitUntil([&] { return console_.log().find("Bob: ") != std::string::npos; }, 5000))
      << console_.log();
  EXPECT_EQ(console_.log(), "]say " + text + "\r\nBob: " + text.substr(0, 150) + "\r\n");
}

}  // namespace
}  // namespace orvanta
