// Every setting and the totals, changed everywhere they can change: what reaches
// the store, what the window shows and what the program goes on to use. The rows
// are the program's contract with the registry and the chat; only the wiring of
// the fixture may follow the code.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "console/console_bridge.h"
#include "app/log_view_on_window.h"
#include "app/settings_bindings.h"
#include "support/console_side.h"
#include "support/fake_clock.h"
#include "support/fakes.h"
#include "support/simulated_console.h"
#include "support/step_failures.h"
#include "ui/main_window_form.h"
#include "ui/options_window_form.h"
#include "watcher/kill_stats.h"
#include "watcher/log_watcher.h"

namespace orvanta {
namespace {

using testing::ConsoleSide;
using testing::FakeClock;
using testing::FakeLocalClock;
using testing::FakeTimeOfDay;
using testing::FakeTimer;
using testing::FakeWindow;
using testing::InMemoryJournalFile;
using testing::InMemoryProfile;
using testing::InMemoryStore;
using testing::SimulatedConsole;
using testing::StepFailures;
using Strings = std::vector<std::string>;

constexpr const char* kSaberDefault = "^3%n^1,You are the ^5%s^1 person i have killed.";
constexpr const char* kKickDefault = "^1Haha, %n, you shit head, i kicked you.";

enum class Value { KillTotal, PlayerName, RefreshMs, SaberTemplate, KickTemplate, DeathTotal };

struct StoredAs {
  const char* section;
  const char* key;
  std::optional<Field> field;  // the main window's control that shows it
};

StoredAs storedAs(Value value) {
  switch (value) {
    case Value::KillTotal:
      return {"program", "kills", Field::KillTotal};
    case Value::PlayerName:
      return {"program", "name", Field::PlayerName};
    case Value::RefreshMs:
      return {"program", "refresh", Field::RefreshMs};
    case Value::SaberTemplate:
      return {"messages", "sabermsg", Field::SaberTemplate};
    case Value::KickTemplate:
      return {"messages", "kickmsg", Field::KickTemplate};
    case Value::DeathTotal:
      break;
  }
  return {"program", "deaths", std::nullopt};
}

class NoSecondCopy : public ProcessHost {
 public:
  std::string argumentText() override { return {}; }
  bool launchGame(const std::string&) override { return false; }
  bool anotherCopyRunning() override { return false; }
  [[noreturn]] void endNow() override { std::abort(); }
};

class OptionsBoxesOf : public OptionsBoxes {
 public:
  explicit OptionsBoxesOf(Settings& settings) : settings_(settings) {}
  std::string text(OptionsBox box) const override { return box == OptionsBox::SaberTemplate ? saber : kick; }
  void setText(OptionsBox box, std::string_view text) override {
    (box == OptionsBox::SaberTemplate ? saber : kick) = std::string(text);
    optionsBoxChanged(box, *this, settings_);
  }
  std::string saber;
  std::string kick;

 private:
  Settings& settings_;
};

// The program's core, wired as orvanta.exe wires it, around a console, a store and a window of its own.
class Program {
 public:
  Program() {
    clock.step = 1;
    // The main window as created, before start-up fills it in.
    for (Value value : {Value::KillTotal, Value::PlayerName, Value::RefreshMs, Value::SaberTemplate,
                        Value::KickTemplate}) {
      const Field field = *storedAs(value).field;
      window.texts[field] = findControl(mainWindowForm(), controlIdOf(field))->text;
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void startUp() {
    runStartup(settings, timer, process, stats, kept, journal, stepFailures);
    watcher.tick();
  }
  // The user edits the name or the refresh box of the main window.
  void typeInBox(Value value, const std::string& text) {
    window.texts[*storedAs(value).field] = text;
    boxes.edited(*storedAs(value).field, text);
  }
  void openOptions() { loadOptions(settings, options); }
  void typeInOptions(Value value, const std::string& text) {
    options.setText(value == Value::SaberTemplate ? OptionsBox::SaberTemplate : OptionsBox::KickTemplate, text);
  }
  // The game prints a line; the program has a few seconds to answer it.
  void gamePrints(const std::string& line) {
    console.print(line + "\r\n");
    for (int tick = 0; tick < 300; ++tick) {
      clock.now += 10;
      watcher.tick();
    }
  }

  // "" for a value no window shows.
  std::string shown(Value value) const {
    const std::optional<Field> field = storedAs(value).field;
    return field ? window.text(*field) : std::string();
  }
  std::string shownInOptions(Value value) const {
    return value == Value::SaberTemplate ? options.saber : options.kick;
  }
  std::optional<unsigned> interval() const { return timer.interval(); }
  std::string lastTyped() const { return console.transcript.empty() ? std::string() : console.transcript.back(); }

  InMemoryStore store;

 private:
  SimulatedConsole console;
  FakeClock clock;
  StepFailures stepFailures;
  ConsoleSide side{console, clock, stepFailures};
  FakeWindow window;
  FakeTimer timer;
  NoSecondCopy process;
  InMemoryProfile profile;
  FakeTimeOfDay time;
  Settings settings{store};
  BoxesShowSettings boxes{settings, window};
  TimerFollowsSettings timerFollows{settings, timer};
  KillStats stats{settings, profile, NumberFormat{}, BracketReplacements{}};
  KeptCounts kept{store};
  InMemoryJournalFile journalFile;
  Journal journal{journalFile, store};
  FakeLocalClock localTime;
  LogViewOnWindow logView{window};
  LogWatcher watcher{WatcherServices{side.bridge, side.typed, side.pacer, side.outbox, settings, logView, stats,
                                     clock, time, journal, localTime, stepFailures}};
  OptionsBoxesOf options{settings};
};

// Settings stored before start-up unless a row says otherwise.
void storeUsualValues(InMemoryStore& store) {
  store.values = {{{"program", "kills"}, "41"},       {{"program", "name"}, "Bob"},
                  {{"program", "refresh"}, "25"},     {{"messages", "sabermsg"}, "saber %n %s %i"},
                  {{"messages", "kickmsg"}, "kick %n %s"}};
}

struct Row {
  const char* where;
  Value value;
  std::function<void(InMemoryStore&)> beforeStart;  // on top of the usual values
  std::function<void(Program&)> change;             // after start-up; none: start-up is the change
  Strings writes;                                   // of the value's key, from the change on
  std::string shown;
  std::string used;  // the reply the value goes into, or the timer's interval
};

// What the program does with the value next: the chat line it goes into, the
// interval it sets, the name a kill must name to count, the total the next death stores.
std::string nextUse(Program& program, Value value, const std::string& name) {
  switch (value) {
    case Value::KillTotal:
      program.gamePrints(name + ": !kills");
      return program.lastTyped();
    case Value::PlayerName:
      program.gamePrints("Vic was sabered by " + program.shown(Value::PlayerName));
      return program.lastTyped();
    case Value::RefreshMs:
      return std::to_string(program.interval().value_or(0));
    case Value::SaberTemplate:
      program.gamePrints("Vic was sabered by " + name);
      return program.lastTyped();
    case Value::KickTemplate:
      program.gamePrints("Vic received kick from " + name);
      return program.lastTyped();
    case Value::DeathTotal:
      break;
  }
  program.gamePrints(name + " was sabered by Vic");
  return program.store.value("program", "deaths");
}

TEST(WhereValuesChange, EachChangeWritesShowsAndUsesAsBefore) {
  const auto missing = [](Value value) {
    return [value](InMemoryStore& store) { store.values.erase({storedAs(value).section, storedAs(value).key}); };
  };
  const auto stored = [](Value value, const char* text) {
    return [value, text](InMemoryStore& store) { store.values[{storedAs(value).section, storedAs(value).key}] = text; };
  };
  const auto notText = [](Value value) {
    return [value](InMemoryStore& store) {
      store.values.erase({storedAs(value).section, storedAs(value).key});
      store.notText.insert({storedAs(value).section, storedAs(value).key});
    };
  };
  const auto box = [](Value value, const char* text) {
    return [value, text](Program& program) { program.typeInBox(value, text); };
  };
  const auto optionsBox = [](Value value, const char* text) {
    return [value, text](Program& program) {
      program.openOptions();
      program.typeInOptions(value, text);
    };
  };
  const auto prints = [](const char* line) { return [line](Program& program) { program.gamePrints(line); }; };
  const auto nothing = [](InMemoryStore&) {};

  const Row rows[] = {
      // The kill total: loaded, never written back; every kill stores it after its reply.
      {"start-up", Value::KillTotal, nothing, nullptr, {}, "41", "say ^1I have killed a total of ^541^1 people."},
      {"start-up, missing", Value::KillTotal, missing(Value::KillTotal), nullptr, {"0"}, "0",
       "say ^1I have killed a total of ^50^1 people."},
      {"start-up, not text", Value::KillTotal, notText(Value::KillTotal), nullptr, {}, "0",
       "say ^1I have killed a total of ^50^1 people."},
      {"a kill", Value::KillTotal, nothing, prints("Vic was sabered by Bob"), {"42"}, "42",
       "say ^1I have killed a total of ^542^1 people."},
      {"a kill, the total no number", Value::KillTotal, stored(Value::KillTotal, "lots"),
       prints("Vic was sabered by Bob"), {"lots"}, "lots", "say ^1I have killed a total of ^5lots^1 people."},
      {"a name echo", Value::KillTotal, nothing, prints("\"name\" is:\"Zed\" default:\"Padawan\""), {}, "41",
       "say ^1I have killed a total of ^541^1 people."},
      {"a death", Value::KillTotal, nothing, prints("Bob was sabered by Vic"), {}, "41",
       "say ^1I have killed a total of ^541^1 people."},

      // The death total: loaded, never written at start-up; every death stores it after the tick's replies; no
      // window shows it.
      {"start-up", Value::DeathTotal, stored(Value::DeathTotal, "7"), nullptr, {}, "", "8"},
      {"start-up, missing", Value::DeathTotal, nothing, nullptr, {}, "", "1"},
      {"start-up, not text", Value::DeathTotal, notText(Value::DeathTotal), nullptr, {}, "", "1"},
      {"a death", Value::DeathTotal, stored(Value::DeathTotal, "7"), prints("Bob was sabered by Vic"), {"8"}, "",
       "9"},
      {"a death by a kick", Value::DeathTotal, nothing, prints("Bob received a kick from Vic"), {"1"}, "", "2"},
      {"a death, the total no number", Value::DeathTotal, stored(Value::DeathTotal, "lots"),
       prints("Bob was sabered by Vic"), {"lots"}, "", "lots"},
      {"a kill", Value::DeathTotal, stored(Value::DeathTotal, "7"), prints("Vic was sabered by Bob"), {}, "", "8"},

      // The name: written back as loaded, stored with every edit of its box and every echo.
      {"start-up", Value::PlayerName, nothing, nullptr, {"Bob"}, "Bob", "say saber Vic 42 1"},
      {"start-up, missing", Value::PlayerName, missing(Value::PlayerName), nullptr, {"Exact Name"},
       "Exact Name", "say saber Vic 42 1"},
      {"start-up, empty", Value::PlayerName, stored(Value::PlayerName, ""), nullptr, {"Exact Name"},
       "Exact Name", "say saber Vic 42 1"},
      {"start-up, not text", Value::PlayerName, notText(Value::PlayerName), nullptr, {}, "Exact Name",
       "say saber Vic 42 1"},
      {"its box", Value::PlayerName, nothing, box(Value::PlayerName, "Zed^7"), {"Zed^7"}, "Zed^7",
       "say saber Vic 42 1"},
      {"its box, emptied", Value::PlayerName, nothing, box(Value::PlayerName, ""), {""}, "", ""},
      {"a name echo", Value::PlayerName, nothing, prints("\"name\" is:\"Ze;d\"^7\" default:\"Padawan\""),
       {"Zed^7"}, "Zed^7", "say saber Vic 42 1"},
      {"a name echo without a value", Value::PlayerName, nothing, prints("\"name\" is:Zed"), {}, "Bob",
       "say saber Vic 42 1"},
      {"a kill", Value::PlayerName, nothing, prints("Vic was sabered by Bob"), {}, "Bob", "say saber Vic 43 2"},

      // The refresh interval: corrected, stored and set on the timer only when usable.
      {"start-up", Value::RefreshMs, nothing, nullptr, {"25"}, "25", "25"},
      {"start-up, missing", Value::RefreshMs, missing(Value::RefreshMs), nullptr, {"10"}, "10", "10"},
      {"start-up, above the most", Value::RefreshMs, stored(Value::RefreshMs, "20000"), nullptr, {"9999"}, "9999",
       "9999"},
      {"start-up, zero", Value::RefreshMs, stored(Value::RefreshMs, "0"), nullptr, {"1"}, "1", "1"},
      {"start-up, no number", Value::RefreshMs, stored(Value::RefreshMs, "fast"), nullptr, {"10"}, "10", "10"},
      {"start-up, a fraction", Value::RefreshMs, stored(Value::RefreshMs, "12.5"), nullptr, {"12.5"}, "12.5", "12"},
      {"start-up, not text", Value::RefreshMs, notText(Value::RefreshMs), nullptr, {}, "10", "10"},
      {"its box", Value::RefreshMs, nothing, box(Value::RefreshMs, "40"), {"40"}, "40", "40"},
      {"its box, half typed", Value::RefreshMs, nothing, box(Value::RefreshMs, "-"), {}, "-", "25"},
      {"its box, zero", Value::RefreshMs, nothing, box(Value::RefreshMs, "0"), {"1"}, "1", "1"},
      {"its box, above the most", Value::RefreshMs, nothing, box(Value::RefreshMs, "123456"), {"9999"}, "9999",
       "9999"},
      {"a kill", Value::RefreshMs, nothing, prints("Vic was sabered by Bob"), {}, "25", "25"},

      // The templates: written back as loaded, and with every edit in the Options dialog.
      {"start-up", Value::SaberTemplate, nothing, nullptr, {"saber %n %s %i"}, "saber %n %s %i",
       "say saber Vic 42 1"},
      {"start-up, missing", Value::SaberTemplate, missing(Value::SaberTemplate), nullptr,
       {kSaberDefault}, kSaberDefault, "say ^3Vic^1,You are the ^542^1 person i have killed."},
      {"start-up, not text", Value::SaberTemplate, notText(Value::SaberTemplate), nullptr, {}, "", "say "},
      {"the Options box", Value::SaberTemplate, nothing, optionsBox(Value::SaberTemplate, "got %n"),
       {"saber %n %s %i", "got %n"}, "got %n", "say got Vic"},
      {"a kill", Value::SaberTemplate, nothing, prints("Vic was sabered by Bob"), {}, "saber %n %s %i",
       "say saber Vic 43 2"},
      {"start-up", Value::KickTemplate, nothing, nullptr, {"kick %n %s"}, "kick %n %s", "say kick Vic 42"},
      {"the Options box", Value::KickTemplate, nothing, optionsBox(Value::KickTemplate, ""),
       {"kick %n %s", ""}, "", "say "},
      {"a name echo", Value::KickTemplate, nothing, prints("\"name\" is:\"Zed\" default:\"Padawan\""), {},
       "kick %n %s", "say kick Vic 42"},
  };

  for (const Row& row : rows) {
    const StoredAs where = storedAs(row.value);
    const std::string label = std::string(where.key) + ", " + row.where;
    Program program;
    storeUsualValues(program.store);
    row.beforeStart(program.store);
    if (row.change) {
      program.startUp();
      program.store.writes.clear();
      row.change(program);
    } else {
      program.startUp();
    }

    // A value written again, unchanged, straight after itself stores nothing new: each is listed once.
    Strings writes;
    for (const auto& [setting, text] : program.store.writes) {
      if (setting != std::string(where.section) + "/" + where.key) continue;
      if (writes.empty() || writes.back() != text) writes.push_back(text);
    }
    EXPECT_EQ(writes, row.writes) << label;
    EXPECT_EQ(program.shown(row.value), row.shown) << label;
    EXPECT_EQ(nextUse(program, row.value, program.shown(Value::PlayerName)), row.used) << label;
  }
}

// Opening the Options dialog shows both templates and stores them back as they are.
TEST(WhereValuesChange, OpeningOptionsShowsTheTemplatesAndStoresThemAgain) {
  Program program;
  storeUsualValues(program.store);
  program.startUp();
  program.store.writes.clear();

  program.openOptions();

  EXPECT_EQ(program.store.writes,
            (std::vector<std::pair<std::string, std::string>>{{"messages/sabermsg", "saber %n %s %i"},
                                                              {"messages/kickmsg", "kick %n %s"}}));
  EXPECT_EQ(program.shownInOptions(Value::SaberTemplate), "saber %n %s %i");
  EXPECT_EQ(program.shownInOptions(Value::KickTemplate), "kick %n %s");
}

}  // namespace
}  // namespace orvanta
