#include "watcher/login_mask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta {
namespace {

struct MaskCase {
  const char* what;
  std::string text;
  std::string masked;
};

const std::vector<MaskCase>& maskCases() {
  static const std::vector<MaskCase> cases{
      {"echo at the start", "]amlogin secret\r\nok\r\n", "]amlogin ******\r\nok\r\n"},
      {"echo after a line break", "x\r\n]amlogin pw\r\n", "x\r\n]amlogin **\r\n"},
      {"echo after a lone LF", "x\n]amlogin pw", "x\n]amlogin **"},
      {"unfinished echo", "]amlogin pass", "]amlogin ****"},
      {"blanks in the password", "]amlogin a b;c\r\n", "]amlogin *****\r\n"},
      {"empty argument", "]amlogin \r\n", "]amlogin \r\n"},
      {"not at a line start", "say ]amlogin pw\r\n", "say ]amlogin pw\r\n"},
      {"no blank after the command", "]amlogins pw\r\n", "]amlogins pw\r\n"},
      {"letter case counts", "]AMLOGIN pw\r\n", "]AMLOGIN pw\r\n"},
      {"several echoes", "]amlogin a\r\n]logout\r\n]amlogin bc\r\n", "]amlogin *\r\n]logout\r\n]amlogin **\r\n"},
  };
  return cases;
}

TEST(LoginMask, MasksTheArgumentOfEveryEchoedLogin) {
  for (const MaskCase& c : maskCases()) {
    SCOPED_TRACE(c.what);
    std::string text = c.text;
    maskLoginArguments(text);
    EXPECT_EQ(text, c.masked);
    MaskedLog log;
    log.update(c.text);
    EXPECT_EQ(log.text(), c.masked);
  }
}

// However the console's output is cut into ticks, growth masked piece by piece
// must come out as the whole text masked at once.
TEST(LoginMask, GrowthCutAnywhereGivesTheSameMask) {
  const std::string text =
      "hi\r\n]amlogin top secret\r\n]amlog\r\n]amlogin \r\n]amlogin x\ry*z\r\n]amlogin a\n]amlogin b";
  std::string whole = text;
  maskLoginArguments(whole);
  for (std::size_t step = 1; step <= 5; ++step) {
    MaskedLog log;
    for (std::size_t end = 0; end <= text.size(); end += step) {
      log.update(std::string_view(text).substr(0, end));
      ASSERT_EQ(log.text(), whole.substr(0, end)) << "step " << step << " end " << end;
    }
  }
}

TEST(LoginMask, ReportsHowTheLogChanged) {
  MaskedLog log;
  EXPECT_EQ(log.update(""), MaskedLog::Change::None);
  EXPECT_EQ(log.update("a\r\n]amlogin p"), MaskedLog::Change::Grew);
  EXPECT_EQ(log.update("a\r\n]amlogin pw\r\n"), MaskedLog::Change::Grew);
  EXPECT_EQ(log.update("a\r\n]amlogin pw\r\n"), MaskedLog::Change::None);
  // Same length, other text: the console was cleared and printed again.
  EXPECT_EQ(log.update("b\r\n]amlogin qq\r\n"), MaskedLog::Change::Replaced);
  EXPECT_EQ(log.text(), "b\r\n]amlogin **\r\n");
  EXPECT_EQ(log.update("c\r\n"), MaskedLog::Change::Replaced);
  EXPECT_EQ(log.text(), "c\r\n");
}

TEST(LoginMask, AfterTheFrontIsRemovedGrowthIsMaskedOn) {
  MaskedLog log;
  log.update("a\r\n]amlogin p");
  log.dropFront(3);
  EXPECT_EQ(log.raw(), "]amlogin p");
  EXPECT_EQ(log.update("]amlogin pw\r\nb\r\n"), MaskedLog::Change::Grew);
  EXPECT_EQ(log.text(), "]amlogin **\r\nb\r\n");
}

}  // namespace
}  // namespace orvanta
