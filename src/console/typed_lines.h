#pragma once
// The lines the program typed lately, to know their echoes: the console echoes
// each of them back into its log, and the server sends each chat line back as
// well, and neither of those may be taken for news about the user. When the
// program may type next is the pacer's (command_pacer.h).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "vocabulary/clock.h"

namespace orvanta {

// The server keeps only the start of a chat text; an echo with at least this
// much of a line the program typed (colour codes left out) is that line's.
inline constexpr std::size_t kShortestCutEcho = 100;

class TypedLines {
 public:
  explicit TypedLines(Clock& clock) : clock_(clock) {}

  // A line whose Enter has gone out to the console, or may still arrive there.
  void record(std::string_view line);
  // Whether logLine is what the console prints for a recorded line: "]" and the
  // line, or for "say <text>" the chat line "<name>: <text>" (name as the console
  // shows it), both without colour codes; a chat text the server cut short counts
  // when at least kShortestCutEcho characters of it came back. An echo is taken
  // once: the same line typed twice is echoed twice.
  bool takeEcho(std::string_view logLine, std::string_view name);
  // Whether logLine, which is no echo of the program's, shows a command of the
  // user's: a console command ("]" + text) or the user's own chat line
  // ("<name>: <text>", the text empty too). Such a line starts the server's
  // second afresh.
  static bool isUsersCommand(std::string_view logLine, std::string_view name);

 private:
  struct Echoes {
    std::uint64_t typedAt = 0;
    std::string command;  // empty once seen
    std::string chat;     // empty once seen, or when the line is no chat
  };
  void forgetOld(std::uint64_t now);

  Clock& clock_;
  std::deque<Echoes> lines_;
};

}  // namespace orvanta
