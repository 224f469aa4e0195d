// Every line the real orvanta.exe types is one the server takes, the operator's panel lines among them, and the
// user's own typing in the game console is never overwritten, split or sent inside a reply.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/program_under_test.h"
#include "harness/watched_console_test.h"
#include "harness/window_driver.h"
#include "test_support/waiting.h"

namespace orvanta::harness {
namespace {

using test_support::waitUntil;

class CommandPacingTest : public WatchedConsoleTest {
 protected:
  void click(Button button) const { clickButton(controlOf(window_, button)); }
};

// A panel line clicked within the server's second of a reply, or of the line before, waits for it.
TEST_F(CommandPacingTest, PanelLinesClickedSoonAfterAReplyOrEachOtherAreAllTaken) {
  ASSERT_NO_FATAL_FAILURE(start({}));
  print(killLine("Rodian"));
  ASSERT_TRUE(waitUntil([&] { return replies().size() == 1; }));
  Sleep(300);
  click(Button::KickWarning);
  Sleep(1500);
  click(Button::Lol);
  Sleep(200);
  click(Button::StopLaming);
  waitForReplies(4);
  EXPECT_EQ(replies(), (std::vector<std::string>{killReply("Rodian", 1), "say ^1Stop it! Or feel the nose of my boots!",
                                                  "say ^1-= ^5LOL ^1=-", "say ^1Stop ^4Laming!"}));
  expectRepliesSpacedAndTaken();
}

// The user is half way through a line, key by key, when a kill is printed: the reply waits for the line to be
// sent, and the server's second after it, and neither is changed by the other.
TEST_F(CommandPacingTest, AReplyWaitsWhileTheUserTypesAndNeitherLineIsChanged) {
  ASSERT_NO_FATAL_FAILURE(start({}));
  const std::string usersLine = "say nice fight";
  console_.pressKeys(usersLine.substr(0, 8));
  print(killLine("Rodian"));
  Sleep(2000);
  EXPECT_TRUE(console_.received().empty()) << console_.received().front().text;
  for (const char key : usersLine.substr(8)) {
    console_.pressKeys(std::string(1, key));
    Sleep(15);
  }
  console_.pressKeys("\r");
  typedByUser_.push_back(usersLine);
  waitForReplies(1);
  EXPECT_EQ(console_.commands(), (std::vector<std::string>{usersLine, killReply("Rodian", 1)}));
  expectRepliesSpacedAndTaken();
  expectKillsCounted({"Rodian"});
}

}  // namespace
}  // namespace orvanta::harness
