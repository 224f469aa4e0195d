#pragma once
// When the next command may go to the console. The server ignores a client's
// command that comes within a second of its previous one, and every command
// counts: the program's replies, the operator's panel lines, and the user's own
// chat and console commands as the log shows them.

#include <cstdint>
#include <optional>

#include "vocabulary/clock.h"

namespace orvanta {

// How far apart the program's commands go out. The server's second is counted
// in whole server frames (50 ms at 20 a second), and a command reaches it only
// with the client's next frame and packet, plus the network's jitter: commands
// typed 1,000 ms apart are dropped up to a fifth of the time, 1,050 ms apart
// still now and then under 60 ms of jitter, 1,100 ms and more never. The spacing
// keeps a frame's margin beyond that for a slow client or a busy server.
inline constexpr std::uint64_t kCommandSpacingMs = 1150;

class CommandPacer {
 public:
  explicit CommandPacer(Clock& clock) : clock_(clock) {}

  // The program's command went out with its Enter. reachedConsole is false when
  // the program gave up waiting for the console to take the Enter, which may
  // still run: it then counts as sent when the console is next seen to answer a
  // message, since the console handles messages in order.
  void sent(bool reachedConsole = true);
  // The console answered a message just now.
  void consoleAnswered();
  // The log shows a command of the user's. It is seen only after the console
  // printed it, and a chat line only after the server had it, so the second
  // counted from now is never short.
  void seen();

  // Whether a command typed at now keeps its spacing after the last one.
  bool mayTypeAt(std::uint64_t now) const;
  // When the last command known reached the console; nullopt before the first,
  // and while an Enter given up on is still to be answered.
  std::optional<std::uint64_t> lastCommandAt() const;

 private:
  Clock& clock_;
  std::optional<std::uint64_t> lastCommandAt_;
  bool enterUnanswered_ = false;
};

}  // namespace orvanta
