#include "watcher/kept_counts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakes.h"
#include "watcher/kill_stats.h"

namespace orvanta {
namespace {

using testing::InMemoryProfile;
using testing::InMemoryStore;

// The process ending on the spot, in the middle of what it was doing.
struct Crash {};

// A store and a file that end the process at one chosen write, before it takes effect.
class CrashingStore : public InMemoryStore {
 public:
  bool writeSetting(const std::string& section, const std::string& key, const std::string& text) override {
    if (section + "/" + key == crashAt) {
      crashAt.clear();
      throw Crash{};
    }
    return InMemoryStore::writeSetting(section, key, text);
  }
  std::string crashAt;  // "section/key"
};

class CrashingProfile : public InMemoryProfile {
 public:
  WriteOutcome writeIni(const std::string& section, const std::string& key, const std::string& value) override {
    if (crashAtWrite) {
      crashAtWrite = false;
      throw Crash{};
    }
    return InMemoryProfile::writeIni(section, key, value);
  }
  bool crashAtWrite = false;
};

// One run of the program's counting, over the store and the file that the runs before and after it use.
struct ProgramRun {
  ProgramRun(InMemoryStore& store, InMemoryProfile& profile)
      : settings(store), stats(settings, profile, {}, {}), kept(store) {}

  Settings settings;
  KillStats stats;
  KeptCounts kept;
};

class KeptCountsTest : public ::testing::Test {
 protected:
  KeptCountsTest() { profile.values[{"Bob", "kills"}] = "3"; }

  std::string value(const std::string& section) const {
    auto it = profile.values.find({section, "kills"});
    return it == profile.values.end() ? "<none>" : it->second;
  }
  // A run that counts the kills while another program holds the file, and is closed before it lets go.
  void closeWhileHeld(const std::vector<std::string>& victims) {
    ProgramRun run(store, profile);
    profile.held = true;
    for (const std::string& victim : victims) run.stats.countVictim(victim);
    run.stats.writeCounts();
    run.stats.keepWaitingCounts(run.kept);
    profile.held = false;
  }
  // A run that starts and is closed with the file free.
  void startAndClose() {
    ProgramRun run(store, profile);
    run.stats.addKeptCounts(run.kept);
    run.stats.keepWaitingCounts(run.kept);
  }

  CrashingStore store;
  CrashingProfile profile;
};

TEST_F(KeptCountsTest, CountsWaitingAtCloseAreAddedAtTheNextStartOnce) {
  for (const bool heldAtStart : {false, true}) {
    SCOPED_TRACE(heldAtStart ? "the file still held at the next start" : "the file free at the next start");
    profile.values = {{{"Bob", "kills"}, "3"}};
    closeWhileHeld({"Bob", "Ann", "Bob"});
    EXPECT_EQ(value("Bob"), "3");
    {
      ProgramRun next(store, profile);
      profile.held = heldAtStart;
      next.stats.addKeptCounts(next.kept);
      EXPECT_EQ(next.stats.countsWaiting(), heldAtStart);
      // The kept ones are added first, and this run's kill on top of them, each once.
      next.stats.countVictim("Bob");
      profile.held = false;
      next.stats.writeCounts();
      next.stats.keepWaitingCounts(next.kept);
    }
    EXPECT_EQ(value("Bob"), "6");
    EXPECT_EQ(value("Ann"), "2");
    startAndClose();
    startAndClose();
    EXPECT_EQ(value("Bob"), "6");
    EXPECT_EQ(value("Ann"), "2");
  }
}

TEST_F(KeptCountsTest, ACloseWithNothingEverKeptLeavesTheStoreAlone) {
  ProgramRun run(store, profile);
  run.stats.addKeptCounts(run.kept);
  run.stats.countVictim("Bob");
  run.stats.writeCounts();
  run.stats.keepWaitingCounts(run.kept);
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(value("Bob"), "4");
}

// Whenever the process ends while it adds the kept counts, the next start adds them, or finds them added, once.
TEST_F(KeptCountsTest, ACrashWhileKeptCountsAreAddedNeverAddsThemTwice) {
  const struct {
    const char* name;
    std::string storeKey;  // the store's write the process ends at; "": the file's
  } crashes[] = {
      {"noting the value planned", "waiting/planned1"},
      {"writing the file", ""},
      {"forgetting the kept counts once in the file", "waiting/kills1"},
  };
  for (const auto& crash : crashes) {
    SCOPED_TRACE(crash.name);
    store.values.clear();
    profile.values = {{{"Bob", "kills"}, "3"}};
    closeWhileHeld({"Bob", "Bob"});
    {
      ProgramRun crashed(store, profile);
      store.crashAt = crash.storeKey;
      profile.crashAtWrite = crash.storeKey.empty();
      EXPECT_THROW(crashed.stats.addKeptCounts(crashed.kept), Crash);
    }
    startAndClose();
    EXPECT_EQ(value("Bob"), "5");
    startAndClose();
    EXPECT_EQ(value("Bob"), "5");
  }
}

// A store that can't note the value planned for kept counts has them wait, unwritten, rather than risk them
// twice; and one that can't take the counts at close keeps what it held.
TEST_F(KeptCountsTest, AStoreThatRefusesWritesNeverHasKeptCountsAddedTwice) {
  closeWhileHeld({"Bob", "Bob"});
  {
    ProgramRun refused(store, profile);
    store.writesFail = true;
    refused.stats.addKeptCounts(refused.kept);
    refused.stats.writeCounts();
    EXPECT_TRUE(refused.stats.countsWaiting());
    EXPECT_EQ(value("Bob"), "3");
    refused.stats.keepWaitingCounts(refused.kept);
    store.writesFail = false;
  }
  startAndClose();
  EXPECT_EQ(value("Bob"), "5");
  startAndClose();
  EXPECT_EQ(value("Bob"), "5");
}

}  // namespace
}  // namespace orvanta
