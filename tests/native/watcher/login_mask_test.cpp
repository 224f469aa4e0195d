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
    log.update(c.text, 0);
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
    std::size_t known = 0;
    for (std::size_t end = 0; end <= text.size(); end += step) {
      log.update(std::string_view(text).substr(0, end), known);
      known = end;
      ASSERT_EQ(log.text(), whole.substr(0, end)) << "step " << step << " end " << end;
    }
  }
}

// The game prints where the caret is, so the log changes anywhere: whatever
// changed, the masked log is the new text masked at once.
TEST(LoginMask, AChangeAnywhereGivesTheSameMaskAsTheWholeText) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;
    std::size_t keptFront;  // how much of the start stayed as it was
  };
  const std::vector<Case> cases{
      {"print inside a password", "a\r\n]amlogin secret\r\nb\r\n", "a\r\n]amlogin secXret\r\nb\r\n", 15},
      {"a log-in printed in the middle", "a\r\nb\r\n", "a\r\n]amlogin pw\r\nb\r\n", 3},
      {"a line break splits a log-in", "]amlogin secret\r\n", "]amlog\r\nin secret\r\n", 6},
      {"a log-in turned into a line of its own", "x]amlogin pw\r\n", "x\r\n]amlogin pw\r\n", 1},
      {"the log begun afresh", "]amlogin a\r\n", "]amlogin bcd\r\n", 9},
      {"emptied", "]amlogin a\r\n", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MaskedLog log;
    log.update(c.before, 0);
    log.update(c.after, c.keptFront);
    std::string whole = c.after;
    maskLoginArguments(whole);
    EXPECT_EQ(log.text(), whole);
    EXPECT_EQ(log.raw(), c.after);
  }
}

}  // namespace
}  // namespace orvanta
