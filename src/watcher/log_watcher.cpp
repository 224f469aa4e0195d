#include "watcher/log_watcher.h"

#include <optional>
#include <string_view>

#include "watcher/message_template.h"
#include "watcher/replies.h"

namespace orvanta {

void LogWatcher::tick() {
  const std::uint64_t now = services_.clock.milliseconds();
  if (!watching_) {
    watching_ = true;
    attempt("taking the consoles open at the start", [&] { cursor_.openBeforeWatching(services_.console.openLogs()); });
  }
  std::optional<LogText> read;
  attempt("reading the console log", [&] { read = services_.console.readLog(); });
  // A console that did not answer leaves everything as it was, so a line is
  // neither lost nor taken twice for it.
  if (read) {
    attempt("examining the new lines",
            [&] { examine(cursor_.take(read->window, read->text), Seen{read->frame, now}); });
  }
  // Replies first: the statistics and the display can wait, the chat can't.
  attempt("typing the replies that are due", [&] { services_.outbox.typeDue(now); });
  writeJournal(now);
  keepStatistics(now);
  attempt("showing the log", [&] { display_.show(now, cursor_.text(), cursor_.revision(), currentLine_); });
}

void LogWatcher::close(KeptCounts& kept, const std::function<void(std::uint64_t)>& pause) {
  const std::uint64_t until = services_.clock.milliseconds() + kClosingCountsMs;
  const auto writeBoth = [&] {
    attempt("writing the per-victim counts", [&] { services_.stats.writeCounts(); });
    attempt("writing the journal", [&] { services_.journal.writeWaiting(); });
  };
  writeBoth();
  while ((services_.stats.countsWaiting() || services_.journal.waiting()) &&
         services_.clock.milliseconds() + kCountRetryMs <= until) {
    pause(kCountRetryMs);
    writeBoth();
  }
  attempt("keeping the counts still waiting", [&] { services_.stats.keepWaitingCounts(kept); });
  attempt("keeping the journal lines still waiting", [&] { services_.journal.keepWaiting(); });
}

void LogWatcher::examine(const std::vector<LogLine>& lines, Seen seen) {
  if (lines.empty()) return;
  std::string name = services_.settings.text(Setting::PlayerName);
  // The current-line box shows the newest line, or nothing once that line has been answered.
  currentLine_ = lines.back().masked;
  for (const LogLine& line : lines) {
    // What the program typed comes back from the console; it is no news.
    if (services_.typed.takeEcho(line.raw, name)) continue;
    if (TypedLines::isUsersCommand(line.raw, name)) services_.pacer.seen();
    const Rule rule = matchRule(line.masked, name);
    if (rule == Rule::None) {
      attempt("counting a death", [&] { countDeath(line.masked, name); });
      continue;
    }
    attempt("answering a line", [&] { answer(rule, line.masked, name, seen); });
    if (&line == &lines.back()) currentLine_.clear();
    // The name echo may have given the user a new name for the lines after it.
    if (rule == Rule::NameEcho) {
      attempt("taking the echoed name", [&] { name = services_.settings.text(Setting::PlayerName); });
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
      services_.outbox.addReply(seen.console, seen.at, later, [] { return greetingReply(); });
      break;
    case Rule::TimeRequest:
      services_.outbox.addReply(seen.console, seen.at, later, [this] { return timeReply(services_.time.now()); });
      break;
    case Rule::TotalRequest:
      services_.outbox.addReply(seen.console, seen.at, later,
                                [this] { return totalReply(services_.settings.text(Setting::KillTotal)); });
      break;
    case Rule::None:
      break;
  }
}

void LogWatcher::answerKill(Rule rule, std::string_view line, std::string_view name, Seen seen) {
  // The kill is counted the moment its line is examined; only what the reply
  // needs is read now, and the file and the store are written after it.
  killsToSave_ = true;
  attempt("raising the kill total", [&] { services_.stats.raiseTotal(); });
  // The file keeps the victim as printed; the chat line gets it without the
  // characters that would let a player's name smuggle in console commands.
  const std::string victim = victimText(line, rule, name);
  std::string previous;
  attempt("counting the victim's kill", [&] { previous = services_.stats.countVictim(victim); });
  attempt("adding the kill to the journal", [&] { addToJournal(JournalEvent::Kill, rule, victim); });
  attempt("composing the kill's reply", [&] {
    const std::string& messageTemplate =
        services_.settings.text(rule == Rule::SaberKill ? Setting::SaberTemplate : Setting::KickTemplate);
    const std::string& total = services_.settings.text(Setting::KillTotal);
    std::string reply =
        killReply(expandTemplate(messageTemplate, commandSafe(victim), total, services_.time.now(), previous));
    services_.outbox.addReply(seen.console, seen.at, seen.at, [reply = std::move(reply)] { return reply; });
  });
}

void LogWatcher::answerNameEcho(std::string_view line, Seen seen) {
  // Without a name to take, the old one stays: it is stored the moment it
  // changes and every later rule depends on it. The line is still used up.
  const std::optional<std::string> name = echoedName(line);
  if (!name) return;
  attempt("storing the echoed name", [&] { services_.settings.set(Setting::PlayerName, commandSafe(*name)); });
  std::string reply = signedInReply(services_.settings.text(Setting::PlayerName));
  services_.outbox.addReply(seen.console, seen.at, seen.at, [reply = std::move(reply)] { return reply; });
}

void LogWatcher::countDeath(std::string_view line, std::string_view name) {
  const std::optional<Death> death = matchDeath(line, name);
  if (!death) return;
  deathsToSave_ = true;
  attempt("raising the death total", [&] { services_.stats.raiseDeathTotal(); });
  attempt("adding the death to the journal", [&] { addToJournal(JournalEvent::Death, death->how, death->killer); });
}

void LogWatcher::addToJournal(JournalEvent event, Rule how, const std::string& otherPlayer) {
  const JournalHow kind = how == Rule::SaberKill ? JournalHow::Saber : JournalHow::Kick;
  services_.journal.add({services_.localTime.now(), event, kind, otherPlayer});
}

void LogWatcher::keepStatistics(std::uint64_t now) {
  const bool retryDue = !lastCountsWrite_ || now - *lastCountsWrite_ >= kCountRetryMs;
  if (services_.stats.countsWaiting() && (killsToSave_ || retryDue)) {
    lastCountsWrite_ = now;
    attempt("writing the per-victim counts", [&] { services_.stats.writeCounts(); });
  }
  if (killsToSave_) {
    killsToSave_ = false;
    attempt("saving the kill total", [&] { services_.stats.saveTotal(); });
  }
  if (deathsToSave_) {
    deathsToSave_ = false;
    attempt("saving the death total", [&] { services_.stats.saveDeathTotal(); });
  }
}

void LogWatcher::writeJournal(std::uint64_t now) {
  Journal& journal = services_.journal;
  if (!journal.waiting()) return;
  // A line goes out in the tick that adds it; a file that held or refused the last lines gets them at its pace.
  const std::uint64_t pace = journal.lastOutcome() == AppendOutcome::Refused ? kJournalRefusedRetryMs : kCountRetryMs;
  if (journal.lastOutcome() != AppendOutcome::Written && lastJournalWrite_ && now - *lastJournalWrite_ < pace) return;
  lastJournalWrite_ = now;
  attempt("writing the journal", [&] { journal.writeWaiting(); });
}

}  // namespace orvanta
