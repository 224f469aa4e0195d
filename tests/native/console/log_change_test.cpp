/*
 * Pins down how two successive reads of a console log are compared: which stretches of the later
 * read are new, and how long a start both share. A table of small logs lists the new texts
 * expected, with offsets turned into strings so that a failure shows readable text. A generated
 * set then edits one long text at many places and holds the result against a naive loop.
 */
#include "console/log_change.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using Texts = std::vector<std::string>;

// The offsets of a stretch count into the later text, with the end exclusive, so the texts are cut
// from after and keep the order in which the compare lists them.
Texts incomingTexts(const std::string& before, const std::string& after) {
  Texts texts;
  for (const Stretch& print : changeBetween(before, after).incoming) {
    texts.push_back(after.substr(print.begin, print.end - print.begin));
  }
  return texts;
}

// Each case: the log as read, the log as read next, and what the game printed in between.
TEST(LogChange, WhatCameInIsWhatTheGamePrintedWhereverItLanded) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;
    Texts incoming;
  };
  // In "inside a line", both reads share the 9 characters "Kyle: hel"; the print takes the next
  // 20, offsets 9 to 29, and the old line's "lo" follows it.
  const std::vector<Case> cases{
      {"unchanged", "A\r\nB\r\n", "A\r\nB\r\n", {}},
      {"printed at the end", "A\r\n", "A\r\nB\r\n", {"B\r\n"}},
      {"a line printed twice is new once", "K\r\n", "K\r\nK\r\n", {"K\r\n"}},
      {"a print without its line break yet", "A\r\n", "A\r\nB", {"B"}},
      {"at a line's start", "A\r\nC\r\n", "A\r\nB\r\nC\r\n", {"B\r\n"}},
      {"at a line's end, before its line break", "A\r\nC\r\n", "AB\r\n\r\nC\r\n", {"B\r\n"}},
      {"inside a line", "Kyle: hello\r\n", "Kyle: helV was sabered by T\r\nlo\r\n", {"V was sabered by T\r\n"}},
      // The old line after the print begins as the print does: the print is placed to end with its line break.
      {"before an old line that begins like it", "A\r\nxb\r\n", "A\r\nxa\r\nxb\r\n", {"xa\r\n"}},
      {"over a selected line, its line break shared", "A\r\nXY\r\nC\r\n", "A\r\nB\r\nC\r\n", {"B\r\n"}},
      {"over a selected line that ends as the print does", "A\r\nOld was sabered by T\r\nC\r\n",
       "A\r\nNew was sabered by T\r\nC\r\n", {"New was sabered by T\r\n"}},
      {"over a selection from inside a speaker's name", "A\r\nKyle: hi\r\nC\r\n", "A\r\nKyV was sabered by T\r\nC\r\n",
       {"V was sabered by T\r\n"}},
      {"over a selection from inside a chat text", "A\r\nKyle: hello\r\nC\r\n",
       "A\r\nKyle: heV was sabered by T\r\nC\r\n", {"V was sabered by T\r\n"}},
      {"begun afresh", "A\r\nB\r\n", "K\r\n", {"K\r\n"}},
      {"begun afresh, beginning as the old log did", "Cid: a\r\nCid: b\r\n", "Cid: c\r\n", {"Cid: c\r\n"}},
      {"begun afresh with the old log's last line", "A\r\nK\r\n", "K\r\n", {"K\r\n"}},
      {"shorter, the print equal to the text at the cut", "A\r\nX\r\nK\r\n", "A\r\nK\r\n", {"K\r\n"}},
      {"shorter at the end, the print equal to the line before", "A\r\nK\r\nB\r\n", "A\r\nK\r\n", {"K\r\n"}},
      {"emptied", "A\r\n", "", {}},
      {"prints at two places", "A\r\nK\r\n", "C\r\nA\r\nK\r\nB\r\n", {"C\r\n", "B\r\n"}},
      {"prints inside two lines", "Kyle: hello\r\nMira: yo\r\n", "Kyle: helX1\r\nlo\r\nMira: yX2\r\no\r\n",
       {"X1\r\n", "X2\r\n"}},
      {"prints at three places", "A\r\nB\r\nC\r\n", "A\r\nX\r\nB\r\nY\r\nC\r\nZ\r\n", {"X\r\n", "Y\r\n", "Z\r\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(incomingTexts(c.before, c.after), c.incoming);
  }
}

// The compare goes a block at a time: changes at every offset around the block
// size must agree with a plain character-by-character oracle, and a print put
// in anywhere is found whole.
TEST(LogChange, TheCommonStartAgreesWithAPlainCompareAtEveryOffset) {
  std::string base;
  // Steps of 7 through 26 letters make neighbours differ. Every offset tried, a multiple of 13,
  // holds "a" or "n", so an inserted "x" never matches the letter it displaces.
  for (int i = 0; i < 700; ++i) base += static_cast<char>('a' + (i * 7) % 26);
  for (std::size_t at = 0; at <= base.size(); at += 13) {
    for (const std::string inserted : {"", "x", "\r\nkill\r\n"}) {
      for (std::size_t removed : {0u, 1u, 300u}) {
        std::string after = base;
        // Near the end less than 300 is left to remove: at 689, the last offset tried, 11
        // characters go.
        after.replace(at, std::min(removed, base.size() - at), inserted);
        std::size_t front = 0;
        while (front < base.size() && front < after.size() && base[front] == after[front]) ++front;
        const LogChange change = changeBetween(base, after);
        ASSERT_EQ(change.keptFront, front) << "at " << at << " inserted " << inserted.size() << " removed " << removed;
        // With text removed as well, only the common start is checked.
        if (removed == 0 && !inserted.empty()) {
          // An assertion rather than an expectation, since the next line reads the first element.
          ASSERT_EQ(change.incoming.size(), 1u);
          EXPECT_EQ(change.incoming[0].end - change.incoming[0].begin, inserted.size()) << at;
        }
      }
    }
  }
}

}  // namespace
}  // namespace orvanta
