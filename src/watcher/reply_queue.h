#pragma once
// The chat replies waiting to be typed. The game's server ignores a command that
// comes within a second of the client's previous one, so replies go out in
// order, each kCommandSpacingMs after the last command sent, the user's own
// included.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "console/console_bridge.h"

namespace orvanta {

// The greeting and the answers to "!time" and "!kills" come only after this.
inline constexpr std::uint64_t kReplyDelayMs = 1000;
// A reply that could not be typed within this time after its line is dropped:
// kills faster than the server takes chat would otherwise pile up without end.
// Its kill stays counted.
inline constexpr std::uint64_t kReplyLifetimeMs = 10000;

class ReplyQueue {
 public:
  using MakeLine = std::function<std::string()>;

  // A reply to a line seen at seenAt in the console `frame`, typed no sooner
  // than notBefore. makeLine builds it when it goes out; a makeLine that fails
  // drops the reply.
  void add(WindowHandle frame, std::uint64_t seenAt, std::uint64_t notBefore, MakeLine makeLine);
  // Types what is due at now, each reply into the console whose line it
  // answers; with that console gone, the reply is left unsaid. A reply the
  // console did not take stays first in line for the next call.
  void typeDue(std::uint64_t now, ConsoleBridge& console);

 private:
  struct Reply {
    WindowHandle frame;
    std::uint64_t seenAt;
    std::uint64_t notBefore;
    MakeLine makeLine;
  };
  std::deque<Reply> waiting_;
};

}  // namespace orvanta
