#pragma once
// One tick of Timer1: read the console log, test every line it has newly
// completed against the six rules, type the replies that are due, remove what
// was examined from the console once something was answered, and show the log.

#include <cstdint>
#include <string>

#include "console/console_bridge.h"
#include "vocabulary/clock.h"
#include "vocabulary/window_text.h"
#include "watcher/kill_stats.h"
#include "watcher/log_cursor.h"
#include "watcher/log_display.h"
#include "watcher/reply_queue.h"
#include "watcher/rules.h"
#include "watcher/time_of_day.h"

namespace orvanta {

struct WatcherServices {
  ConsoleBridge& console;
  WindowText& window;
  KillStats& stats;
  Clock& clock;
  TimeOfDay& time;
};

class LogWatcher {
 public:
  explicit LogWatcher(WatcherServices services) : s_(services), display_(services.window) {}

  void tick();

 private:
  void examine(const std::vector<LogLine>& lines, std::uint64_t now);
  // Acts on a line that matched rule: counts, records, queues the reply.
  void answer(Rule rule, std::string_view line, std::uint64_t now);
  void answerKill(Rule rule, std::string_view line, std::uint64_t now);
  void answerNameEcho(std::string_view line, std::uint64_t now);
  void removeExamined();

  WatcherServices s_;
  LogCursor cursor_;
  ReplyQueue replies_;
  LogDisplay display_;
  std::string currentLine_;    // what Text2 is to show
  bool removalDue_ = false;    // a line was answered since the log was last emptied of what was examined
};

}  // namespace orvanta
