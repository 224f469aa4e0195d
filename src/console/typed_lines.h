#pragma once
// The lines the program typed into the console, kept for a while: the console
// echoes each of them back into its log, and the server sends each chat line
// back as well, and neither of those may be taken for news about the user. They
// also tell when the program last typed, since the server ignores a command that
// comes within a second of the one before.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "vocabulary/clock.h"

namespace orvanta {

class TypedLines {
 public:
  explicit TypedLines(Clock& clock) : clock_(clock) {}

  // A line whose Enter has gone out to the console.
  void record(std::string_view line);
  // When the program last typed a line; nullopt before the first.
  std::optional<std::uint64_t> lastTypedAt() const { return lastTypedAt_; }
  // Whether logLine is what the console prints for a recorded line: "]" and the
  // line, or for "say <text>" the chat line "<name>: <text>", both without colour
  // codes. An echo is taken once: the same line typed twice is echoed twice.
  bool takeEcho(std::string_view logLine, std::string_view name);

 private:
  struct Echoes {
    std::uint64_t typedAt = 0;
    std::string command;  // empty once seen
    std::string chat;     // empty once seen, or when the line is no chat
  };
  void forgetOld(std::uint64_t now);

  Clock& clock_;
  std::deque<Echoes> lines_;
  std::optional<std::uint64_t> lastTypedAt_;
};

// The text as the console shows it: every "^" followed by a letter or digit (a
// colour code) is left out.
std::string withoutColourCodes(std::string_view text);

}  // namespace orvanta
