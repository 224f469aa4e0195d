#include "watcher/log_watcher.h"

#include <optional>
#include <string_view>

#include "vocabulary/resume_on_error.h"
#include "watcher/message_template.h"
#include "watcher/replies.h"

namespace orvanta {

void LogWatcher::tick() {
  const std::uint64_t now = s_.clock.milliseconds();
  if (!watching_) {
    watching_ = true;
    attempt(s_.diagnostics, "taking the consoles open at the start",
            [&] { cursor_.openBeforeWatching(s_.console.openLogs()); });
  }
  std::optional<LogText> read;
  attempt(s_.diagnostics, "reading the console log", [&] { read = s_.console.readLog(); });
  // A console that did not answer leaves everything as it was, so a line is
  // neither lost nor taken twice for it.
  if (read) {
    attempt(s_.diagnostics, "examining the new lines",
            [&] { examine(cursor_.take(read->window, read->text), Seen{read->frame, now}); });
  }
  // Replies first: the statistics and the display can wait, the chat can't.
  attempt(s_.diagnostics, "typing the replies that are due", [&] { s_.outbox.typeDue(now); });
  keepStatistics(now);
  attempt(s_.diagnostics, "showing the log",
          [&] { display_.show(now, cursor_.text(), cursor_.revision(), currentLine_); });
}

void LogWatcher::close(KeptCounts& kept, const std::function<void(std::uint64_t)>& pause) {
  const std::uint64_t until = s_.clock.milliseconds() + kClosingCountsMs;
  attempt(s_.diagnostics, "writing the per-victim counts", [&] { s_.stats.writeCounts(); });
  while (s_.stats.countsWaiting() && s_.clock.milliseconds() + kCountRetryMs <= until) {
    pause(kCountRetryMs);
    attempt(s_.diagnostics, "writing the per-victim counts", [&] { s_.stats.writeCounts(); });
  }
  attempt(s_.diagnostics, "keeping the counts still waiting", [&] { s_.stats.keepWaitingCounts(kept); });
}

void LogWatcher::examine(const std::vector<LogLine>& lines, Seen seen) {
  if (lines.empty()) return;
  std::string name = s_.settings.text(Setting::PlayerName);
  // The current-line box shows the newest line, or nothing once that line has been answered.
  currentLine_ = lines.back().masked;
  for (const LogLine& line : lines) {
    // What the program typed comes back from the console; it is no news.
    if (s_.typed.takeEcho(line.raw, name)) continue;
    if (TypedLines::isUsersCommand(line.raw, name)) s_.pacer.seen();
    const Rule rule = matchRule(line.masked, name);
    if (rule == Rule::None) continue;
    attempt(s_.diagnostics, "answering a line", [&] { answer(rule, line.masked, name, seen); });
    if (&line == &lines.back()) currentLine_.clear();
    // The name echo may have given the user a new name for the lines after it.
    if (rule == Rule::NameEcho) {
      attempt(s_.diagnostics, "taking the echoed name", [&] { name = s_.settings.text(Setting::PlayerName); });
    }
  }
}

void LogWatcher::answer(Rule rule, std::string_view line, std::string_view name, Seen seen) {
  const std::uint64_t later = seen.at + kReplyDelayMs + 1;
  switch (rule) {
    case Rule::SaberKill:
    case Rule::Kick:
      answerKill(rule, line, name, seen);
      break;
    case Rule::NameEcho:
      answerNameEcho(line, seen);
      break;
    case Rule::EnteringGame:
      s_.outbox.addReply(seen.console, seen.at, later, [] { return greetingReply(); });
      break;
    case Rule::TimeRequest:
      s_.outbox.addReply(seen.console, seen.at, later, [this] { return timeReply(s_.time.now()); });
      break;
    case Rule::TotalRequest:
      s_.outbox.addReply(seen.console, seen.at, later,
                         [this] { return totalReply(s_.settings.text(Setting::KillTotal)); });
      break;
    case Rule::None:
      break;
  }
}

void LogWatcher::answerKill(Rule rule, std::string_view line, std::string_view name, Seen seen) {
  // The kill is counted the moment its line is examined; only what the reply
  // needs is read now, and the file and the store are written after it.
  killsToSave_ = true;
  attempt(s_.diagnostics, "raising the kill total", [&] { s_.stats.raiseTotal(); });
  // The file keeps the victim as printed; the chat line gets it without the
  // characters that would let a player's name smuggle in console commands.
  const std::string victim = victimText(line, rule, name);
  std::string previous;
  attempt(s_.diagnostics, "counting the victim's kill", [&] { previous = s_.stats.countVictim(victim); });
  attempt(s_.diagnostics, "composing the kill's reply", [&] {
    const std::string& messageTemplate =
        s_.settings.text(rule == Rule::SaberKill ? Setting::SaberTemplate : Setting::KickTemplate);
    const std::string& total = s_.settings.text(Setting::KillTotal);
    std::string reply = killReply(expandTemplate(messageTemplate, commandSafe(victim), total, s_.time.now(), previous));
    s_.outbox.addReply(seen.console, seen.at, seen.at, [reply = std::move(reply)] { return reply; });
  });
}

void LogWatcher::answerNameEcho(std::string_view line, Seen seen) {
  // Without a name to take, the old one stays: it is stored the moment it
  // changes and every later rule depends on it. The line is still used up.
  const std::optional<std::string> name = echoedName(line);
  if (!name) return;
  attempt(s_.diagnostics, "storing the echoed name", [&] { s_.settings.set(Setting::PlayerName, commandSafe(*name)); });
  std::string reply = signedInReply(s_.settings.text(Setting::PlayerName));
  s_.outbox.addReply(seen.console, seen.at, seen.at, [reply = std::move(reply)] { return reply; });
}

void LogWatcher::keepStatistics(std::uint64_t now) {
  if (s_.stats.countsWaiting() && (killsToSave_ || !lastCountsWrite_ || now - *lastCountsWrite_ >= kCountRetryMs)) {
    lastCountsWrite_ = now;
    attempt(s_.diagnostics, "writing the per-victim counts", [&] { s_.stats.writeCounts(); });
  }
  if (killsToSave_) {
    killsToSave_ = false;
    attempt(s_.diagnostics, "saving the kill total", [&] { s_.stats.saveTotal(); });
  }
}

}  // namespace orvanta
