#pragma once
// One tick of the poll timer: read the console log, test every line the game has newly
// printed against the six rules, type the replies that are due, then keep the
// statistics of the kills answered and of the user's deaths, write the journal,
// and show the log.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/command_pacer.h"
#include "console/console_bridge.h"
#include "console/outbox.h"
#include "console/typed_lines.h"
#include "vocabulary/clock.h"
#include "vocabulary/diagnostics.h"
#include "vocabulary/resume_on_error.h"
#include "vocabulary/settings.h"
#include "watcher/kept_counts.h"
#include "watcher/journal.h"
#include "watcher/kill_stats.h"
#include "watcher/local_clock.h"
#include "watcher/log_cursor.h"
#include "watcher/log_display.h"
#include "watcher/log_view.h"
#include "watcher/rules.h"
#include "watcher/time_of_day.h"

namespace orvanta {

// The greeting and the answers to "!time" and "!kills" come only after this.
inline constexpr std::uint64_t kReplyDelayMs = 1000;

// How often kills that wait for a per-victim file held by another program are
// tried again.
inline constexpr std::uint64_t kCountRetryMs = 100;
// How long closing goes on trying them at most, before it keeps them for the next start.
inline constexpr std::uint64_t kClosingCountsMs = 2000;
// Journal lines wait for a file held by another program at the counts' pace; for one that refused them (no
// rights, a full disk), which seldom changes soon, this long.
inline constexpr std::uint64_t kJournalRefusedRetryMs = 10000;

struct WatcherServices {
  ConsoleBridge& console;  // the log
  TypedLines& typed;       // the echoes of what the program typed
  CommandPacer& pacer;     // told of the user's commands in the log
  Outbox& outbox;          // where the replies wait to be typed
  Settings& settings;
  LogView& view;  // where the log and the current line are shown
  KillStats& stats;
  Clock& clock;
  TimeOfDay& time;
  Journal& journal;  // every kill and death counted, as a line
  LocalClock& localTime;  // the date and time of the journal's lines
  Diagnostics& diagnostics;  // told of every step a tick or closing steps over
};

class LogWatcher {
 public:
  explicit LogWatcher(WatcherServices services) : services_(services), display_(services.view) {}

  void tick();
  // The program closes, and no tick follows: kills still waiting for the file, and
  // journal lines for theirs, get a last short while, and those still not taken are
  // kept for the next start (the kills in kept). pause(ms) waits that long.
  void close(KeptCounts& kept, const std::function<void(std::uint64_t)>& pause);

 private:
  // Where and when a line was seen: its reply goes to that console.
  struct Seen {
    WindowHandle console;
    std::uint64_t at;
  };
  void examine(const std::vector<LogLine>& lines, Seen seen);
  // Acts on a line that matched rule: counts, records, queues the reply.
  void answer(Rule rule, std::string_view line, std::string_view name, Seen seen);
  void answerKill(Rule rule, std::string_view line, std::string_view name, Seen seen);
  void answerNameEcho(std::string_view line, Seen seen);
  // A line that matched no rule may tell of the user's death: it is counted, never answered.
  void countDeath(std::string_view line, std::string_view name);
  // A kill or a death counted, for the journal: saber for a saber kill's line, kick for a kick's.
  void addToJournal(JournalEvent event, Rule how, const std::string& otherPlayer);
  void keepStatistics(std::uint64_t now);
  void writeJournal(std::uint64_t now);
  // A step of a tick: should it fail, the failure is reported and goes no further.
  template <typename Body>
  void attempt(std::string_view step, Body&& body) {
    orvanta::attempt(services_.diagnostics, step, std::forward<Body>(body));
  }

  WatcherServices services_;
  LogCursor cursor_;
  LogDisplay display_;
  std::string currentLine_;  // what the current-line box is to show
  bool watching_ = false;      // the consoles open at the start are known
  bool killsToSave_ = false;  // kills were counted since the total was last saved
  bool deathsToSave_ = false;  // the same for deaths
  std::optional<std::uint64_t> lastCountsWrite_;
  std::optional<std::uint64_t> lastJournalWrite_;
};

}  // namespace orvanta
