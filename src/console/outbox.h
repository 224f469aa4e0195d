#pragma once
// The lines waiting to be typed into the console: the operator's panel lines
// and the program's chat replies. They go out one at a time, whenever the pacer
// lets the next command go, the operator's first, each kind in its order.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "console/command_pacer.h"
#include "console/console_bridge.h"
#include "vocabulary/diagnostics.h"

namespace orvanta {

// A line that could not be typed within this time after its cause (a click, a
// line of the log) is given up: kills faster than the server takes chat would
// otherwise pile up without end, and a panel line clicked long ago is no
// longer what the operator means. A kill's count does not depend on its reply.
inline constexpr std::uint64_t kLineLifetimeMs = 10000;

class Outbox {
 public:
  using MakeLine = std::function<std::string()>;

  Outbox(ConsoleBridge& console, CommandPacer& pacer, Diagnostics& diagnostics)
      : console_(console), pacer_(pacer), diagnostics_(diagnostics) {}

  // The operator clicked, at `at`, a button that types `line`: it goes into the
  // console on top when its turn comes, before any reply. Without a console
  // now, there is nothing to type it into, and it is dropped.
  void addOperatorLine(std::string line, std::uint64_t at);
  // A reply to a line seen at seenAt in the console `frame`, typed no sooner
  // than notBefore. makeLine builds it when it goes out; a makeLine that fails
  // drops the reply.
  void addReply(WindowHandle frame, std::uint64_t seenAt, std::uint64_t notBefore, MakeLine makeLine);
  // Types what is due at now. A reply goes into the console whose line it
  // answers; with that console gone, it is left unsaid. A line the console did
  // not take, or that waits for the user's typing, stays first in line.
  void typeDue(std::uint64_t now);

 private:
  struct Waiting {
    std::optional<WindowHandle> frame;  // nullopt: the console on top when it goes
    std::uint64_t since;
    std::uint64_t notBefore;
    MakeLine makeLine;
  };
  std::deque<Waiting>* nextInLine(std::uint64_t now);
  WindowHandle inputLineFor(const Waiting& line);

  ConsoleBridge& console_;
  CommandPacer& pacer_;
  Diagnostics& diagnostics_;
  std::deque<Waiting> operatorLines_;
  std::deque<Waiting> replies_;
};

}  // namespace orvanta
