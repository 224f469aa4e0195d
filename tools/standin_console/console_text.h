#pragma once
// How the game's console turns printed text into the text of its log.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta::standin {

// The text as the log shows it: colour codes dropped (test_support/colour_codes.h), every line break written as
// CR LF; a lone CR or LF is a line break too.
std::string consoleText(std::string_view printed);

// A line as scripts, the print box and the benchmark driver write it: each backslash followed by "n" stands for a
// line break, so that several lines reach the log in one print, as the game prints a burst of them at once.
std::string withLineBreaks(std::string_view line);

// Prints go on until the characters printed since the log last started afresh
// pass its limit; the print that passes it replaces the whole log instead.
// Emptying the log, from outside or with Clear, does not reset the count. A
// limit of 0 never starts afresh, as another program's console of the same
// class may not.
class PrintBudget {
 public:
  static constexpr std::size_t kLimit = 32767;

  explicit PrintBudget(std::size_t limit = kLimit) : limit_(limit) {}
  // Counts a print of `length` characters; true when it must replace the log.
  bool startsAfresh(std::size_t length);
  std::size_t limit() const { return limit_; }

 private:
  std::size_t limit_;
  std::size_t printed_ = 0;
};

}  // namespace orvanta::standin
