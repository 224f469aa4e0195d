#pragma once
// The commands the console has sent to the server lately, as far as the program
// can know them. The lines the program typed are kept for a while: the console
// echoes each of them back into its log, and the server sends each chat line
// back as well, and neither of those may be taken for news about the user. They
// also tell when the program may type next: the server ignores a command that
// comes within a second of the client's previous one, and every command counts,
// the user's own included.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "vocabulary/clock.h"

namespace orvanta {

// How far apart the program's commands go out. The server's second is counted
// in whole server frames (50 ms at 20 a second), and a command reaches it only
// with the client's next frame and packet, plus the network's jitter: commands
// typed 1,000 ms apart are dropped up to a fifth of the time, 1,050 ms apart
// still now and then under 60 ms of jitter, 1,100 ms and more never. 1,150 ms
// keeps a margin of a frame for a slow client or a busy server.
inline constexpr std::uint64_t kCommandSpacingMs = 1150;

// The server keeps only the start of a chat text; an echo with at least this
// much of a line the program typed (colour codes left out) is that line's.
inline constexpr std::size_t kShortestCutEcho = 100;

class TypedLines {
 public:
  explicit TypedLines(Clock& clock) : clock_(clock) {}

  // A line whose Enter has gone out to the console. reachedConsole is false when
  // the program gave up waiting for the console to take the Enter, which may
  // still run: the line then counts as sent when the console is next seen to
  // answer a message, since it handles messages in order.
  void record(std::string_view line, bool reachedConsole = true);
  // The console answered a message just now.
  void consoleAnswered();
  // Whether logLine is what the console prints for a recorded line: "]" and the
  // line, or for "say <text>" the chat line "<name>: <text>" (name as the console
  // shows it), both without colour codes; a chat text the server cut short counts
  // when at least kShortestCutEcho characters of it came back. An echo is taken
  // once: the same line typed twice is echoed twice.
  bool takeEcho(std::string_view logLine, std::string_view name);
  // Whether logLine, which is no echo of the program's, shows a command of the
  // user's: a console command ("]" + text) or the user's own chat line
  // ("<name>: <text>"). Such a line starts the server's second afresh.
  bool noteUsersCommand(std::string_view logLine, std::string_view name);

  // Whether a command typed now keeps its spacing after the last one sent.
  bool spacingKeptAt(std::uint64_t now) const;
  // When the last command the program knows of reached the console; nullopt
  // before the first, and while an Enter given up on is still to be answered.
  std::optional<std::uint64_t> lastCommandAt() const;

 private:
  struct Echoes {
    std::uint64_t typedAt = 0;
    std::string command;  // empty once seen
    std::string chat;     // empty once seen, or when the line is no chat
  };
  void forgetOld(std::uint64_t now);

  Clock& clock_;
  std::deque<Echoes> lines_;
  std::optional<std::uint64_t> lastCommandAt_;
  bool enterUnanswered_ = false;
};

}  // namespace orvanta
