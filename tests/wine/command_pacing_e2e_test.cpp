// Every line the real orvanta.exe types is one the server takes, the operator's panel lines among them, and the
// user's own typing in the game console is never overwritten, split or sent inside a reply.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/watched_console_test.h"
#include "harness/window_driver.h"
#include "test_support/waiting.h"
#include "ui/main_window_form.h"

namespace orvanta::harness {
namespace {

using test_support::waitUntil;

class CommandPacingTest : public WatchedConsoleTest {
 protected:
  void click(int command) const { clickButton(GetDlgItem(window_, commandId(command))); }
};

// A panel line clicked within the server's second of a reply, or of the line before, waits for it.
TEST_F(CommandPacingTest, PanelLinesClickedSoonAfterAReplyOrEachOtherAreAllTaken) {
  ASSERT_NO_FATAL_FAILURE(start({}));
  print(killLine("Rodian"));
  ASSERT_TRUE(waitUntil([&] { return replies().size() == 1; }));
  Sleep(300);
  click(10);  // Kick Warning
  Sleep(1500);
  click(6);  // -= LOL =-
  Sleep(200);
  click(7);  // Stop Laming!
  waitForReplies(4);
  EXPECT_EQ(replies(), (std::vector<std::string>{killReply("Rodian", 1), "say ^1Stop it! Or feel the nose of my boots!",
                                                  "say ^1-= ^5LOL ^1=-", "say ^1Stop ^4Laming!"}));
  expectRepliesSpacedAndTaken();
}

// The user types lines key by key while kills are answered; each next line is begun about when the reply to the
// kill printed after the last one becomes due, so that keys and replies meet at the input line.
TEST_F(CommandPacingTest, KeysTypedWhileRepliesGoOutAreNeitherLostNorSentInsideAReply) {
  ASSERT_NO_FATAL_FAILURE(start({}));
  std::vector<std::string> usersLines;
  std::vector<std::string> victims;
  for (int round = 0; round < 12; ++round) {
    const std::string line = "say nice fight " + std::to_string(round);
    for (const char key : line) {
      console_.pressKeys(std::string(1, key));
      Sleep(15);
    }
    console_.pressKeys("\r");
    usersLines.push_back(line);
    victims.push_back("Victim" + std::to_string(round));
    print(killLine(victims.back()));
    Sleep(1100 + 20 * round);
  }
  Sleep(kReplyLifetimeMs);

  std::vector<std::string> fromUser;
  std::vector<std::string> fromProgram;
  for (const ReceivedCommand& command : console_.received()) {
    const bool users = command.text.rfind("say nice fight ", 0) == 0;
    (users ? fromUser : fromProgram).push_back(command.text);
  }
  EXPECT_EQ(fromUser, usersLines) << "a line of the user's was split, lost or changed";
  // Replies wait while the user types and the server's second after each line; those still waiting after their
  // lifetime are dropped, the rest come whole, in order.
  EXPECT_FALSE(fromProgram.empty());
  std::size_t next = 0;
  for (const std::string& reply : fromProgram) {
    while (next < victims.size() && reply != killReply(victims[next], next + 1)) ++next;
    EXPECT_LT(next, victims.size()) << "not a whole reply, or out of order: " << reply;
    ++next;
  }
  expectKillsCounted(victims);
}

}  // namespace
}  // namespace orvanta::harness
