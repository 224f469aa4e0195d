/*
 * Runs runStartup against an in-memory store and a fake window, timer and process, then checks
 * what is left in them. A loaded value goes from the store into Settings, and from there to the
 * window's controls through BoxesShowSettings and to the timer through TimerFollowsSettings, so
 * both are attached before the run. The tests cover missing, empty, out-of-range, non-text and
 * unreadable values, failing writes, a failing launch and a second copy of the program. Ending the
 * process becomes an exception, which shows how far the sequence got.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/settings_bindings.h"
#include "support/fakes.h"
#include "support/step_failures.h"

namespace orvanta {
namespace {

using testing::FakeTimer;
using testing::FakeWindow;
using testing::InMemoryProfile;
using testing::InMemoryJournalFile;
using testing::InMemoryStore;
using testing::StepFailures;

// The default texts are written out here instead of being taken from the program, so a default
// changed there fails these tests.
const char* const kSaberDefault = "^3%n^1,You are the ^5%s^1 person i have killed.";
const char* const kKickDefault = "^1Haha, %n, you shit head, i kicked you.";
// The five defaults, in the order of kSettings.
const char* const kDefaults[] = {"0", "Exact Name", "10", kSaberDefault, kKickDefault};

// Thrown by FakeProcess::endNow, so that a test can catch the end of the program with EXPECT_THROW
// and look at the state it left.
struct EndedNow {};

// Launches and the end go into one list, so a test can check their order as well as their number.
class FakeProcess : public ProcessHost {
 public:
  std::string argumentText() override { return arguments; }
  bool launchGame(const std::string& argumentText) override {
    events.push_back("launch " + argumentText);
    return launchWorks;
  }
  bool anotherCopyRunning() override { return anotherCopy; }
  // A [[noreturn]] function may not come back to its caller; throwing keeps that promise and
  // leaves the test program running.
  [[noreturn]] void endNow() override {
    events.push_back("end");
    throw EndedNow{};
  }

  std::string arguments;
  bool launchWorks = true;
  bool anotherCopy = false;
  std::vector<std::string> events;
};

// The five settings, each with the control that holds it while running.
struct StoredValue {
  const char* section;
  const char* key;
  Field field;
};
// The tables below and kDefaults are matched to this array by index, so a setting moved or added
// here has to move in them too.
constexpr std::array<StoredValue, 5> kSettings{{
    {"program", "kills", Field::KillTotal},
    {"program", "name", Field::PlayerName},
    {"program", "refresh", Field::RefreshMs},
    {"messages", "sabermsg", Field::SaberTemplate},
    {"messages", "kickmsg", Field::KickTemplate},
}};

// The main window's fields as created, before start-up fills them in.
const std::map<Field, std::string> kAsCreated = {
    {Field::KillTotal, "0"}, {Field::PlayerName, "Player"}, {Field::RefreshMs, "10"}, {Field::SaberTemplate, ""}, {Field::KickTemplate, ""}};

// A store, window, timer and process, wired as in the program; a case of a table makes one of its own.
struct FreshStart {
  // Filled before the run, so that a control start-up leaves alone can be told by its first
  // content, such as "Player" for the name.
  FreshStart() { window.texts = kAsCreated; }
  FreshStart(const FreshStart&) = delete;
  FreshStart& operator=(const FreshStart&) = delete;

  void run() { runStartup(settings, timer, process, stats, kept, journal, stepFailures); }

  // Members are built in the order they are declared: the store, window and timer have to stand
  // before the settings and the two followers that are given them.
  InMemoryStore store;
  FakeWindow window;
  FakeTimer timer;
  FakeProcess process;
  Settings settings{store};
  BoxesShowSettings boxes{settings, window};
  TimerFollowsSettings timerFollows{settings, timer};
  InMemoryProfile profile;
  // Default formats in place of the user's regional ones keep the counts the same on whatever
  // machine the tests run.
  KillStats stats{settings, profile, NumberFormat{}, BracketReplacements{}};
  KeptCounts kept{store};
  InMemoryJournalFile journalFile;
  Journal journal{journalFile, store};
  StepFailures stepFailures;
};

// The test framework makes a new fixture for each test but not for each row of a table, so a loop
// that needs an untouched store makes its own FreshStart.
class StartupTest : public ::testing::Test, protected FreshStart {};

// Two rounds show in the writes. Kills, name and refresh are filled in, then refresh and name are
// written again as they load; after that the two templates go through the same. The kill total
// appears once, because loading it writes nothing back.
TEST_F(StartupTest, FirstStartWritesEveryDefaultInStepOrder) {
  run();

  const std::vector<std::pair<std::string, std::string>> expectedWrites = {
      {"program/kills", "0"},
      {"program/name", "Exact Name"},
      {"program/refresh", "10"},
      {"program/refresh", "10"},  // written back by the refresh rule
      {"program/name", "Exact Name"},
      {"messages/sabermsg", kSaberDefault},
      {"messages/kickmsg", kKickDefault},
      {"messages/sabermsg", kSaberDefault},
      {"messages/kickmsg", kKickDefault},
  };
  EXPECT_EQ(store.writes, expectedWrites);
  for (std::size_t i = 0; i < kSettings.size(); ++i) {
    EXPECT_EQ(window.text(kSettings[i].field), kDefaults[i]) << kSettings[i].key;
  }
  EXPECT_EQ(timer.interval(), 10u);
  EXPECT_TRUE(timer.enabled);
  EXPECT_TRUE(process.events.empty());
}

// A single blank counts as text and is kept, except for the refresh interval, where it is no
// number and gives 10. The interval is held within 1 to 9999, so 12345 becomes 9999 and 0 becomes
// 1, in the store and the control too. A fraction stays as typed while the timer gets a whole
// number: 11.5 is kept, and the interval is 12.
TEST_F(StartupTest, StoredValuesAreLoadedAndOnlyEmptyOnesReplaced) {
  const struct {
    const char* name;
    std::array<const char*, 5> stored;    // nullptr: the key is missing
    std::array<const char*, 5> expected;  // in the store and in the control afterwards
    unsigned interval;
  } cases[] = {
      {"stored empty texts", {"", "", "", "", ""}, {"0", "Exact Name", "10", kSaberDefault, kKickDefault}, 10},
      {"one blank each", {" ", " ", " ", " ", " "}, {" ", " ", "10", " ", " "}, 10},
      {"custom values", {"42", "Bob", "250", "%n!", "%n?"}, {"42", "Bob", "250", "%n!", "%n?"}, 250},
      {"kills not a number", {"lots", "Bob", "10", "a", "b"}, {"lots", "Bob", "10", "a", "b"}, 10},
      {"refresh above 9999", {"1", "Bob", "12345", "a", "b"}, {"1", "Bob", "9999", "a", "b"}, 9999},
      {"refresh 0", {"1", "Bob", "0", "a", "b"}, {"1", "Bob", "1", "a", "b"}, 1},
      {"refresh a fraction", {"1", "Bob", "11.5", "a", "b"}, {"1", "Bob", "11.5", "a", "b"}, 12},
      {"refresh not a number", {"1", "Bob", "fast", "a", "b"}, {"1", "Bob", "10", "a", "b"}, 10},
      {"only refresh missing", {"7", "Bob", nullptr, "a", "b"}, {"7", "Bob", "10", "a", "b"}, 10},
  };
  for (const auto& c : cases) {
    FreshStart start;
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
      // A nullptr leaves the key out altogether, which is a different case from storing "".
      if (c.stored[i]) start.store.values[{kSettings[i].section, kSettings[i].key}] = c.stored[i];
    }

    start.run();

    for (std::size_t i = 0; i < kSettings.size(); ++i) {
      EXPECT_EQ(start.store.value(kSettings[i].section, kSettings[i].key), c.expected[i]) << c.name;
      EXPECT_EQ(start.window.text(kSettings[i].field), c.expected[i]) << c.name;
    }
    EXPECT_EQ(start.timer.interval(), c.interval) << c.name;
    EXPECT_TRUE(start.timer.enabled) << c.name;
  }
}

// The death total is loaded as the kill total is, but never filled in nor written back: the player's registry
// changes only once a death is counted. No control shows it.
TEST_F(StartupTest, TheDeathTotalIsLoadedButNotWritten) {
  const struct {
    const char* name;
    std::optional<const char*> stored;  // none: missing
    bool notText;
    const char* loaded;
  } cases[] = {
      {"missing", std::nullopt, false, "0"},
      {"empty", "", false, "0"},
      {"a number", "7", false, "7"},
      {"no number", "lots", false, "lots"},
      {"not text", std::nullopt, true, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart start;
    if (c.stored) start.store.values[{"program", "deaths"}] = *c.stored;
    if (c.notText) start.store.notText.insert({"program", "deaths"});
    // Copied after the row's own value is in place, so the check below finds a key that start-up
    // added as well as one it removed.
    const auto storedBefore = start.store.values;

    start.run();

    for (const auto& [key, text] : start.store.writes) EXPECT_NE(key, "program/deaths");
    EXPECT_EQ(start.store.has("program", "deaths"), storedBefore.count({"program", "deaths"}) == 1);
    // A missing, empty or non-text total counts as "0", but "lots" is text and is kept as it
    // stands.
    EXPECT_EQ(start.settings.text(Setting::DeathTotal), c.loaded);
    // The whole map is compared, so a death total that turned up in an additional control would
    // fail here too.
    EXPECT_EQ(start.window.texts, (std::map<Field, std::string>{{Field::KillTotal, "0"},
                                                                {Field::PlayerName, "Exact Name"},
                                                                {Field::RefreshMs, "10"},
                                                                {Field::SaberTemplate, kSaberDefault},
                                                                {Field::KickTemplate, kKickDefault}}));
  }
}

// A failed read is handled like a missing value: the default is written, and it has to reach the
// control although it can't be read back.
TEST_F(StartupTest, UnreadableStoreGetsTheDefaultsInTheStoreAndInTheControls) {
  store.readsFail = true;
  run();

  // In the window, the name and the two templates are the telling ones: the kill total and the
  // interval are created with "0" and "10", which are their defaults as well.
  for (std::size_t i = 0; i < kSettings.size(); ++i) {
    EXPECT_EQ(store.value(kSettings[i].section, kSettings[i].key), kDefaults[i]) << kSettings[i].key;
    EXPECT_EQ(window.text(kSettings[i].field), kDefaults[i]) << kSettings[i].key;
  }
  EXPECT_EQ(timer.interval(), 10u);
  EXPECT_TRUE(timer.enabled);
}

// The program still works for the session: a total that can rise, a name to match, replies with text.
TEST_F(StartupTest, UnwritableStoreLeavesTheDefaultsInTheControls) {
  store.writesFail = true;
  run();

  // With nothing stored, the default texts found in the controls below can't have come out of the
  // store.
  EXPECT_TRUE(store.values.empty());
  for (std::size_t i = 0; i < kSettings.size(); ++i) {
    EXPECT_EQ(window.text(kSettings[i].field), kDefaults[i]) << kSettings[i].key;
  }
  EXPECT_EQ(timer.interval(), 10u);
  EXPECT_TRUE(timer.enabled);
}

// A value of a kind the program can't show (a binary one, say) is still the user's: start-up neither replaces it
// with the default nor loads it, so the control keeps its initial content; beside it the others load as usual.
TEST_F(StartupTest, ValuesThatAreNotTextStayAndLeaveTheirControlsAsCreated) {
  for (std::size_t notText = 0; notText < kSettings.size(); ++notText) {
    const StoredValue& odd = kSettings[notText];
    SCOPED_TRACE(odd.key);
    FreshStart start;
    // Each of these differs from both the default and the control's first content, so the check
    // can tell a loaded value from a replaced one and from one left alone.
    const char* const stored[] = {"57", "Bob", "250", "%n!", "%n?"};
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
      start.store.values[{kSettings[i].section, kSettings[i].key}] = stored[i];
    }
    start.store.notText.insert({odd.section, odd.key});

    start.run();

    for (const auto& [key, text] : start.store.writes) EXPECT_NE(key, std::string(odd.section) + "/" + odd.key);
    EXPECT_EQ(start.store.notText.count({odd.section, odd.key}), 1u);
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
      // For the name this means "Player" and not the default "Exact Name", and for a template an
      // empty box.
      const std::string expected = i == notText ? kAsCreated.at(kSettings[i].field) : stored[i];
      EXPECT_EQ(start.window.text(kSettings[i].field), expected) << kSettings[i].key;
    }
    // With the interval itself unusable the timer still gets 10, not the stored 250, and is
    // started.
    EXPECT_EQ(start.timer.interval(), odd.field == Field::RefreshMs ? 10u : 250u);
    EXPECT_TRUE(start.timer.enabled);
  }
}

// One failing operation costs only its own step.
TEST_F(StartupTest, StepThatThrowsIsSkipped) {
  // Reading the name throws, while other keys go to the ordinary in-memory store, so the steps
  // around the name can be seen to work.
  class NameBreaksStore : public InMemoryStore {
   public:
    StoredSetting readSetting(const std::string& section, const std::string& key) override {
      if (key == "name") throw std::runtime_error("unreadable");
      return InMemoryStore::readSetting(section, key);
    }
  } brokenStore;
  class IntervalBreaksTimer : public FakeTimer {
   public:
    void setInterval(unsigned) override { throw std::runtime_error("no timer"); }
  } brokenTimer;
  // The fixture's settings are tied to its own store and timer, so the run needs settings and
  // followers built on the broken ones. The window is shared, and the checks below read it.
  Settings brokenSettings(brokenStore);
  BoxesShowSettings brokenBoxes(brokenSettings, window);
  TimerFollowsSettings brokenTimerFollows(brokenSettings, brokenTimer);
  process.arguments = "+connect x";
  // Two faults give three failed steps, because the name is read once to see whether it is missing
  // and again to load it. The third comes from setInterval, called while the interval is loaded.
  for (const char* step : {"filling in a missing player name", "loading the player name",
                           "loading the refresh interval"}) {
    stepFailures.expect(step);
  }

  runStartup(brokenSettings, brokenTimer, process, stats, kept, journal, stepFailures);

  EXPECT_FALSE(brokenStore.has("program", "name"));  // its check threw, so nothing was written
  EXPECT_EQ(window.text(Field::PlayerName), "Player");
  EXPECT_EQ(brokenStore.value("program", "kills"), "0");
  EXPECT_EQ(window.text(Field::KickTemplate), kKickDefault);
  EXPECT_EQ(process.events, std::vector<std::string>{"launch +connect x"});
  // Setting the interval and starting the timer fail separately: the first threw, yet the timer
  // runs.
  EXPECT_TRUE(brokenTimer.enabled);
}

// The text reaches the game unchanged, with its quotes, double blanks and trailing blank. A lone
// blank is enough to launch, and it shows as two blanks after "launch", one from the fake and one
// from the argument.
TEST_F(StartupTest, GameIsLaunchedOnlyWithArgumentsAndExactlyThose) {
  const struct {
    const char* arguments;
    std::vector<std::string> events;
  } cases[] = {
      {"", {}},
      {"+connect 10.0.0.1", {"launch +connect 10.0.0.1"}},
      {" ", {"launch  "}},
      {"\"a b\"  +set name \"x y\" ", {"launch \"a b\"  +set name \"x y\" "}},
  };
  for (const auto& c : cases) {
    FakeProcess caseProcess;
    caseProcess.arguments = c.arguments;
    runStartup(settings, timer, caseProcess, stats, kept, journal, stepFailures);
    EXPECT_EQ(caseProcess.events, c.events) << '"' << c.arguments << '"';
  }
}

TEST_F(StartupTest, FailedLaunchGoesOnWithTheSequence) {
  process.arguments = "+connect x";
  process.launchWorks = false;
  run();
  // One event means a single attempt, with no second launch and no end of the program.
  EXPECT_EQ(process.events.size(), 1u);
  EXPECT_TRUE(timer.enabled);
}

TEST_F(StartupTest, AnotherCopyEndsAfterLaunchingAndBeforeTheTimerStarts) {
  const struct {
    const char* arguments;
    std::vector<std::string> events;
  } cases[] = {
      {"+connect x", {"launch +connect x", "end"}},
      {"", {"end"}},
  };
  for (const auto& c : cases) {
    // The settings and timer are new for each row, so the count of intervals below belongs to this
    // run alone. The follower has to be attached to the settings being loaded, or no interval
    // would arrive.
    FakeTimer caseTimer;
    FakeProcess caseProcess;
    Settings caseSettings(store);
    TimerFollowsSettings caseTimerFollows(caseSettings, caseTimer);
    caseProcess.arguments = c.arguments;
    caseProcess.anotherCopy = true;

    EXPECT_THROW(runStartup(caseSettings, caseTimer, caseProcess, stats, kept, journal, stepFailures), EndedNow);
    EXPECT_EQ(caseProcess.events, c.events);
    EXPECT_FALSE(caseTimer.enabled);
    EXPECT_EQ(caseTimer.intervals.size(), 1u);  // only the refresh rule's, while loading
  }
}

// The per-victim counts and the journal lines kept at the last close go to their files during start-up, before the
// first tick; a second copy, which ends at once, leaves them to the copy that runs.
TEST_F(StartupTest, KeptCountsAndJournalLinesAreAddedOnlyByTheCopyThatGoesOnRunning) {
  for (const bool anotherCopy : {true, false}) {
    SCOPED_TRACE(anotherCopy ? "a second copy" : "the only copy");
    FreshStart start;
    start.profile.values[{"Bob", "kills"}] = "3";
    // Puts two kills of Bob into the store as an earlier session would; the start's own
    // KeptCounts, built on the same store, finds them there.
    KeptCounts(start.store).keep({{"Bob", 2, ""}});
    const std::string keptLine = "2027-01-02T18:04:05+01:00,kill,saber,Bob\r\n";
    start.store.values[{"waiting", "journal"}] = keptLine;
    const auto keptBefore = start.store.values;
    start.process.anotherCopy = anotherCopy;

    if (anotherCopy) {
      EXPECT_THROW(start.run(), EndedNow);
      EXPECT_EQ(start.profile.values.at({"Bob", "kills"}), "3");
      EXPECT_EQ(start.journalFile.bytes, "");
      // The kept keys are compared one by one and not the whole store, because a second copy still
      // fills in the missing settings before it ends.
      for (const auto& [key, text] : keptBefore) EXPECT_EQ(start.store.values.at(key), text) << key.second;
    } else {
      start.run();
      // The 3 in the file and the 2 kept make 5.
      EXPECT_EQ(start.profile.values.at({"Bob", "kills"}), "5");
      EXPECT_FALSE(start.stats.countsWaiting());
      // The journal was empty, so its header goes in ahead of the kept line.
      EXPECT_EQ(start.journalFile.bytes, std::string(kJournalHeader) + keptLine);
      // Emptied once the line is in the file; otherwise the next start would add it a second time.
      EXPECT_EQ(start.store.value("waiting", "journal"), "");
    }
  }
}

}  // namespace
}  // namespace orvanta
