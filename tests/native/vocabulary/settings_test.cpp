#include "vocabulary/settings.h"

#include <gtest/gtest.h>

#include <string>

#include "app/settings_bindings.h"
#include "support/fakes.h"

namespace orvanta {
namespace {

using testing::FakeTimer;
using testing::FakeWindow;
using testing::InMemoryStore;

// The user types into a box of the window.
void type(FakeWindow& window, BoxesShowSettings& boxes, Field box, const std::string& text) {
  window.texts[box] = text;
  boxes.edited(box, text);
}

class SettingsTest : public ::testing::Test {
 protected:
  // The user's edit of the refresh box; afterwards, how often the box was corrected.
  int typeRefresh(const std::string& text) {
    int before = window.setCount[Field::RefreshMs];
    type(window, boxes, Field::RefreshMs, text);
    return window.setCount[Field::RefreshMs] - before;
  }

  InMemoryStore store;
  FakeWindow window;
  FakeTimer timer;
  Settings settings{store};
  BoxesShowSettings boxes{settings, window};
  TimerFollowsSettings timerFollows{settings, timer};
};

TEST_F(SettingsTest, EachStoredSettingWritesItsOwnKeyAsItStands) {
  const struct {
    Setting setting;
    const char* key;
  } cases[] = {
      {Setting::PlayerName, "program/name"},
      {Setting::SaberTemplate, "messages/sabermsg"},
      {Setting::KickTemplate, "messages/kickmsg"},
  };
  for (const auto& c : cases) {
    for (const char* text : {"Bob^7", " ", ""}) {
      store.writes.clear();
      settings.set(c.setting, text);
      ASSERT_EQ(store.writes.size(), 1u) << c.key;
      EXPECT_EQ(store.writes[0].first, c.key);
      EXPECT_EQ(store.writes[0].second, text);
    }
  }
}

TEST_F(SettingsTest, BoxesWithoutASettingAndTheTotalsStoreNothing) {
  for (Field field : {Field::ConsoleLog, Field::CurrentLine, Field::ChatText, Field::Gravity, Field::Speed,
                      Field::AdminPassword, Field::PlayerToKick, Field::ConsoleCommand}) {
    type(window, boxes, field, "12");
  }
  settings.set(Setting::KillTotal, "12");
  settings.set(Setting::DeathTotal, "3");
  EXPECT_TRUE(store.writes.empty());
  EXPECT_TRUE(timer.intervals.empty());
}

struct RefreshCase {
  const char* typed;
  const char* box;       // the box afterwards
  const char* stored;    // "refresh" afterwards
  unsigned interval;     // the poll timer afterwards
  int corrections;       // times the box was corrected
};

// While running, with "10" accepted earlier: what a new text in the box leads to.
TEST_F(SettingsTest, RefreshIsCorrectedStoredAndSetOnTheTimer) {
  const RefreshCase cases[] = {
      {"250", "250", "250", 250, 0},
      {"12345abc", "9999", "9999", 9999, 1},
      {"0", "1", "1", 1, 1},
      {"00", "1", "1", 1, 1},
      {"0.0", "1", "1", 1, 1},
      {" 0 ", "1", "1", 1, 1},
      {"10.5", "10.5", "10.5", 10, 0},
      {"11.5", "11.5", "11.5", 12, 0},
      {"9999", "9999", "9999", 9999, 0},
      {"9999.5", "9999", "9999", 9999, 1},
      {"1e3", "1e3", "1e3", 1000, 0},
      // Left as typed; the store and the timer keep the last good value.
      {"", "", "10", 10, 0},
      {"abc", "abc", "10", 10, 0},
      {"-5", "-5", "10", 10, 0},
      {"0.4", "0.4", "10", 10, 0},
      {"0.5", "0.5", "10", 10, 0},
      {"250abc", "250abc", "10", 10, 0},
      {"0abc", "0abc", "10", 10, 0},
  };
  for (const auto& c : cases) {
    typeRefresh("10");
    store.writes.clear();
    timer.intervals.clear();

    EXPECT_EQ(typeRefresh(c.typed), c.corrections) << '"' << c.typed << '"';
    EXPECT_EQ(window.text(Field::RefreshMs), c.box) << '"' << c.typed << '"';
    EXPECT_EQ(store.value("program", "refresh"), c.stored) << '"' << c.typed << '"';
    EXPECT_EQ(timer.interval().value_or(10), c.interval) << '"' << c.typed << '"';
    // Nothing but the final value ever reaches the store or the timer.
    for (const auto& write : store.writes) EXPECT_EQ(write.second, c.stored) << '"' << c.typed << '"';
    for (unsigned interval : timer.intervals) EXPECT_EQ(interval, c.interval) << '"' << c.typed << '"';
    const bool rejected = std::string(c.box) != c.stored;
    EXPECT_EQ(store.writes.empty(), rejected) << '"' << c.typed << '"';
    EXPECT_EQ(timer.intervals.empty(), rejected) << '"' << c.typed << '"';
  }
}

// The first value loaded has nothing earlier to fall back on.
TEST_F(SettingsTest, UnusableFirstRefreshBecomesTheDefault) {
  const RefreshCase cases[] = {
      {"", "10", "10", 10, 1},
      {" ", "10", "10", 10, 1},
      {"abc", "10", "10", 10, 1},
      {"-5", "10", "10", 10, 1},
      {"0.4", "10", "10", 10, 1},
      {"250abc", "10", "10", 10, 1},
      {"0", "1", "1", 1, 1},
      {"250", "250", "250", 250, 0},
  };
  for (const auto& c : cases) {
    InMemoryStore freshStore;
    FakeWindow freshWindow;
    FakeTimer freshTimer;
    Settings freshSettings(freshStore);
    BoxesShowSettings freshBoxes(freshSettings, freshWindow);
    TimerFollowsSettings freshTimerFollows(freshSettings, freshTimer);

    type(freshWindow, freshBoxes, Field::RefreshMs, c.typed);
    EXPECT_EQ(freshWindow.setCount[Field::RefreshMs], c.corrections) << '"' << c.typed << '"';
    EXPECT_EQ(freshWindow.text(Field::RefreshMs), c.box) << '"' << c.typed << '"';
    EXPECT_EQ(freshStore.value("program", "refresh"), c.stored) << '"' << c.typed << '"';
    EXPECT_EQ(freshTimer.interval(), c.interval) << '"' << c.typed << '"';
  }
}

TEST_F(SettingsTest, FailedWriteStillLetsTheTimerFollowTheText) {
  typeRefresh("10");
  store.writesFail = true;
  typeRefresh("250");
  EXPECT_EQ(store.value("program", "refresh"), "10");
  EXPECT_EQ(timer.interval(), 250u);
  EXPECT_EQ(window.text(Field::RefreshMs), "250");

  typeRefresh("");  // a good value was accepted, so the box is left alone
  EXPECT_EQ(window.text(Field::RefreshMs), "");
  EXPECT_EQ(timer.interval(), 250u);
}

}  // namespace
}  // namespace orvanta
