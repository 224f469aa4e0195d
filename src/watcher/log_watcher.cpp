#include "watcher/log_watcher.h"

#include <optional>
#include <string_view>

#include "app/resume_on_error.h"
#include "watcher/log_lines.h"
#include "watcher/message_template.h"
#include "watcher/pause.h"

namespace orvanta {
namespace {

class TickGuard {
 public:
  explicit TickGuard(bool& inTick) : inTick_(inTick) { inTick_ = true; }
  ~TickGuard() { inTick_ = false; }
  TickGuard(const TickGuard&) = delete;
  TickGuard& operator=(const TickGuard&) = delete;

 private:
  bool& inTick_;
};

}  // namespace

void LogWatcher::tick() {
  // Event processing below can deliver the next timer expiry; a nested tick would
  // find the same line before this one has emptied the log, and answer it again.
  if (inTick_) return;
  TickGuard guard(inTick_);

  attempt([&] { showLog(log_.update(s_.console.readLog())); });
  attempt([&] {
    const std::optional<std::string_view> line = newestCompleteLine(log_.text());
    if (line && *line != s_.window.text(Field::Text2)) s_.window.setText(Field::Text2, *line);
  });
  attempt([&] { s_.events.processPending(); });
  applyRules();
}

void LogWatcher::showLog(MaskedLog::Change change) {
  if (change == MaskedLog::Change::None && text1Current_) return;
  const std::string& shown = log_.text();
  const bool append = change == MaskedLog::Change::Grew && text1Current_;
  // Until the box has taken the text, it can't be trusted to match log_.
  text1Current_ = false;
  if (append) {
    // Rewriting a large multi-line box on every tick is slow; growth is appended.
    s_.window.appendText(Field::Text1, std::string_view(shown).substr(log_.previousLength()));
  } else {
    s_.window.setText(Field::Text1, shown);
  }
  text1Current_ = true;
}

void LogWatcher::applyRules() {
  std::string line;
  Rule rule = Rule::None;
  attempt([&] {
    line = s_.window.text(Field::Text2);
    rule = matchRule(line, s_.window.text(Field::Text3));
  });
  if (rule == Rule::None) return;
  // The input line for this tick's replies, found before any pause. Nothing runs
  // between the event processing above and here, so it is the one a lookup before
  // the rule test would find; a tick with nothing to answer, nearly every tick,
  // saves the two window lookups, each a round trip to the window system.
  WindowHandle inputLine = 0;
  attempt([&] { inputLine = s_.console.locateInputLine(); });

  const auto reply = [&](const auto& makeLine) {
    attempt([&] { s_.console.submitTo(inputLine, makeLine()); });
  };
  const auto pauseFirst = [&] { attempt([&] { pause(1, s_.clock, s_.events); }); };

  switch (rule) {
    case Rule::SaberKill:
    case Rule::Kick:
      answerKill(rule, line, inputLine);
      break;
    case Rule::NameEcho:
      answerNameEcho(line, inputLine);
      break;
    case Rule::EnteringGame:
      pauseFirst();
      reply([] { return std::string("say ^1Vexdal's ^5Orvanta v1.0"); });
      break;
    case Rule::TimeRequest:
      pauseFirst();
      reply([&] { return "say ^5It is currently " + s_.time.now(); });
      break;
    case Rule::TotalRequest:
      pauseFirst();
      reply([&] { return "say ^1I have killed a total of ^5" + s_.window.text(Field::Label1) + "^1 people."; });
      break;
    case Rule::None:
      break;
  }
  // The answered line leaves the log and Text2, so no later tick answers it again.
  attempt([&] { s_.console.clearLog(); });
  attempt([&] { s_.window.setText(Field::Text2, ""); });
}

void LogWatcher::answerKill(Rule rule, const std::string& line, WindowHandle inputLine) {
  attempt([&] { s_.stats.raiseTotal(); });
  // The file keeps the victim as printed; the chat line gets it without the
  // characters that would let a player's name smuggle in console commands.
  const std::string victim = victimText(line, rule);
  std::string previous;
  attempt([&] { previous = s_.stats.countVictim(victim); });
  attempt([&] {
    const std::string messageTemplate = s_.window.text(rule == Rule::SaberKill ? Field::Label7 : Field::Label8);
    const std::string total = s_.window.text(Field::Label1);
    s_.console.submitTo(inputLine,
                        "say " + expandTemplate(messageTemplate, commandSafe(victim), total, s_.time.now(), previous));
  });
  attempt([&] { s_.stats.saveTotal(); });
}

void LogWatcher::answerNameEcho(const std::string& line, WindowHandle inputLine) {
  // Without a name to take, the old one stays: it is saved the moment Text3
  // changes and every later rule depends on it. The line is still used up.
  const std::optional<std::string> name = echoedName(line);
  if (!name) return;
  attempt([&] { s_.window.setText(Field::Text3, commandSafe(*name)); });
  attempt([&] { s_.console.submitTo(inputLine, "say ^5" + s_.window.text(Field::Text3) + " ^1has signed in."); });
}

}  // namespace orvanta
