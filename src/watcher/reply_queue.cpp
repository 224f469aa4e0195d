#include "watcher/reply_queue.h"

#include <optional>
#include <string>
#include <utility>

#include "vocabulary/resume_on_error.h"

namespace orvanta {

void ReplyQueue::add(WindowHandle frame, std::uint64_t seenAt, std::uint64_t notBefore, MakeLine makeLine) {
  waiting_.push_back(Reply{frame, seenAt, notBefore, std::move(makeLine)});
}

void ReplyQueue::typeDue(std::uint64_t now, ConsoleBridge& console) {
  // Looked up once something is due, for the console of the reply.
  std::optional<std::pair<WindowHandle, WindowHandle>> frameAndInputLine;
  while (!waiting_.empty()) {
    const Reply& next = waiting_.front();
    if (now - next.seenAt > kReplyLifetimeMs) {
      waiting_.pop_front();
      continue;
    }
    // The last command may have been sent, or seen, after this tick began.
    if (now < next.notBefore || !console.typed().spacingKeptAt(now)) return;
    if (!frameAndInputLine || frameAndInputLine->first != next.frame) {
      frameAndInputLine.emplace(next.frame, console.inputLineOf(next.frame));
    }
    SubmitOutcome outcome = SubmitOutcome::Typed;
    attempt([&] {
      const std::string line = next.makeLine();
      outcome = console.submitTo(frameAndInputLine->second, line);
    });
    if (outcome == SubmitOutcome::NotTyped) return;
    // Typed, nothing to type into, or nothing to type: this reply is done.
    waiting_.pop_front();
  }
}

}  // namespace orvanta
