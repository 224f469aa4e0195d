#include "console/outbox.h"

#include <utility>

#include "vocabulary/resume_on_error.h"

namespace orvanta {

void Outbox::addOperatorLine(std::string line, std::uint64_t at) {
  if (console_.locateConsole().inputLine == 0) return;
  operatorLines_.push_back(Waiting{std::nullopt, at, at, [line = std::move(line)] { return line; }});
}

void Outbox::addReply(WindowHandle frame, std::uint64_t seenAt, std::uint64_t notBefore, MakeLine makeLine) {
  replies_.push_back(Waiting{frame, seenAt, notBefore, std::move(makeLine)});
}

void Outbox::typeDue(std::uint64_t now) {
  for (std::deque<Waiting>* queue; (queue = nextInLine(now)) != nullptr;) {
    const Waiting& next = queue->front();
    // The last command may have been sent, or seen, after this tick began.
    if (now < next.notBefore || !pacer_.mayTypeAt(now)) return;
    SubmitOutcome outcome = SubmitOutcome::Typed;
    attempt(diagnostics_, "typing a line into the console", [&] {
      const std::string line = next.makeLine();
      outcome = console_.submitTo(inputLineFor(next), line);
    });
    if (outcome == SubmitOutcome::NotTyped || outcome == SubmitOutcome::UserTyping) return;
    // Typed, nothing to type into, or nothing to type: this line is done.
    queue->pop_front();
  }
}

std::deque<Outbox::Waiting>* Outbox::nextInLine(std::uint64_t now) {
  // Each kind waits in the order of its causes, so the oldest of each is first.
  for (std::deque<Waiting>* queue : {&operatorLines_, &replies_}) {
    while (!queue->empty() && now - queue->front().since > kLineLifetimeMs) queue->pop_front();
  }
  if (!operatorLines_.empty()) return &operatorLines_;
  return replies_.empty() ? nullptr : &replies_;
}

WindowHandle Outbox::inputLineFor(const Waiting& line) {
  return line.frame ? console_.inputLineOf(*line.frame) : console_.locateConsole().inputLine;
}

}  // namespace orvanta
