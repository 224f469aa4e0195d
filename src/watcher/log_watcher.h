#pragma once
// One tick of Timer1: read the console log, show it, take its newest complete
// line and answer it by the six rules.

#include <string>

#include "app/settings_store.h"
#include "console/console_bridge.h"
#include "ui/window_text.h"
#include "watcher/event_loop.h"
#include "watcher/kill_stats.h"
#include "watcher/login_mask.h"
#include "watcher/rules.h"

namespace orvanta {

struct WatcherServices {
  ConsoleBridge& console;
  WindowText& window;
  KillStats& stats;
  Clock& clock;
  EventPump& events;
  TimeOfDay& time;
};

class LogWatcher {
 public:
  explicit LogWatcher(WatcherServices services) : s_(services) {}

  // A tick that finds another tick in progress (nested through event processing)
  // returns at once, so no line is answered twice.
  void tick();

 private:
  void showLog(MaskedLog::Change change);
  void applyRules();
  void answerKill(Rule rule, const std::string& line, WindowHandle inputLine);
  void answerNameEcho(const std::string& line, WindowHandle inputLine);

  WatcherServices s_;
  bool inTick_ = false;
  MaskedLog log_;  // the console log as Text1 shows it
  bool text1Current_ = false;  // Text1 holds log_.text(), so growth can be appended
};

}  // namespace orvanta
