/*
 * Checks the texts and sort values that StatisticsPresenter gives for the header figures, the
 * opponents' rows and the chart. An event added to the journal is passed on to the player record
 * and the session tally, and the presenter combines these with the settings and the clocks. What
 * lies in the files comes in with refresh, while events added later show without it.
 */
#include "app/statistics_presenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_clock.h"
#include "support/fakes.h"
#include "watcher/calendar.h"
#include "watcher/journal.h"
#include "watcher/journal_row.h"

namespace orvanta {
namespace {

using testing::FakeClock;
using testing::FakeLocalClock;
using testing::InMemoryJournalFile;
using testing::InMemoryRecordFiles;
using testing::InMemoryStore;

// Not zero, so that play counted from zero instead of from the start would show: 125 min 59 s
// would become 126 min 4 s.
constexpr std::uint64_t kStart = 5000;
constexpr std::uint64_t kMinute = 60 * 1000;

class StatisticsPresenterTest : public ::testing::Test {
 protected:
  // The session tally is given nothing but what the journal tells it, so without listening its
  // kills and deaths would stay at zero.
  StatisticsPresenterTest() {
    journal.listen(record);
    journal.listen(session);
    clock.now = kStart;
  }

  // The console state is passed as a function and not as a value, so a test can change
  // consoleFound after the presenter is made and see the new state.
  StatisticsPresenter presenter(NumberFormat numbers = {}) {
    return StatisticsPresenter({settings, session, record, clock, kStart, localClock, [this] { return consoleFound; },
                                std::move(numbers), "skarvel.dll"});
  }
  void add(JournalEvent event, const std::string& name) {
    journal.add({localClock.time, event, JournalHow::Saber, name});
  }

  InMemoryStore store;
  Settings settings{store};
  InMemoryRecordFiles files;
  InMemoryJournalFile journalFile;
  Journal journal{journalFile, store};
  PlayerRecord record{files, journal, BracketReplacements{}};
  SessionTally session;
  FakeClock clock;
  FakeLocalClock localClock;  // 2027-01-02 18:04:05 +01:00
  bool consoleFound = false;
};

TEST_F(StatisticsPresenterTest, TheHeaderShowsTheNameTheTotalsAndTonightsPlay) {
  StatisticsPresenter shown = presenter({",", "."});
  EXPECT_EQ(shown.figure(StatisticsFigure::PlayerName), kDefaultName);
  EXPECT_NE(shown.figure(StatisticsFigure::NameHint).find("name"), std::string::npos);
  settings.set(Setting::PlayerName, "Padawan");
  EXPECT_EQ(shown.figure(StatisticsFigure::NameHint), "");

  // With a point between groups and a decimal comma, "1.001" is one thousand and one; divided by 4
  // deaths it gives 250,25.
  settings.set(Setting::KillTotal, "1.001");
  settings.set(Setting::DeathTotal, "4");
  EXPECT_EQ(shown.figure(StatisticsFigure::TotalKills), "1.001");
  EXPECT_EQ(shown.figure(StatisticsFigure::KillsPerDeath), "250,25");
  settings.set(Setting::DeathTotal, "0");
  EXPECT_EQ(shown.figure(StatisticsFigure::KillsPerDeath), StatisticsPresenter::kNoDeathsYet);
  settings.set(Setting::KillTotal, "many");
  EXPECT_EQ(shown.figure(StatisticsFigure::KillsPerDeath), StatisticsPresenter::kNoRatio);

  EXPECT_EQ(shown.figure(StatisticsFigure::SessionDuration), "0 min");
  EXPECT_EQ(shown.figure(StatisticsFigure::SessionKillsPerHour), StatisticsPresenter::kUnderAMinute);
  for (int i = 0; i < 5; ++i) add(JournalEvent::Kill, "Ann");
  add(JournalEvent::Death, "Ann");
  // The duration drops the 59 seconds, but the rate keeps them: 5 kills in 7559 seconds are 2,38
  // an hour, where 125 full minutes would give 2,4.
  clock.now = kStart + 125 * kMinute + 59 * 1000;
  EXPECT_EQ(shown.figure(StatisticsFigure::SessionKills), "5");
  EXPECT_EQ(shown.figure(StatisticsFigure::SessionDeaths), "1");
  EXPECT_EQ(shown.figure(StatisticsFigure::SessionDuration), "2 h 05 min");
  EXPECT_EQ(shown.figure(StatisticsFigure::SessionKillsPerHour), "2,38");
  clock.now = kStart + 45 * kMinute;
  EXPECT_EQ(shown.figure(StatisticsFigure::SessionDuration), "45 min");

  // The two states are compared with each other and not with fixed words, so their wording may
  // change.
  const std::string notFound = shown.figure(StatisticsFigure::ConsoleState);
  consoleFound = true;
  EXPECT_NE(shown.figure(StatisticsFigure::ConsoleState), notFound);
}

TEST_F(StatisticsPresenterTest, TheFilesStateSaysWhichFileCanNotBeReadUntilItIs) {
  StatisticsPresenter shown = presenter();
  files.victims = std::nullopt;
  shown.refresh();
  EXPECT_NE(shown.figure(StatisticsFigure::FilesState).find("skarvel.dll"), std::string::npos);
  EXPECT_EQ(shown.figure(StatisticsFigure::FilesState).find("journal"), std::string::npos);
  // An empty file is one that could be read, so the message goes away at the next refresh.
  files.victims = "";
  shown.refresh();
  EXPECT_EQ(shown.figure(StatisticsFigure::FilesState), "");
}

TEST_F(StatisticsPresenterTest, EachOpponentIsARowOfTextsAndTheirOrder) {
  // The file's 3.5 is expected as 2,5, one less and with the user's decimal comma. "abc" is shown
  // as it is and gets no sort value.
  files.victims = "[Ann]\nkills=3.5\n[Cid]\nkills=abc\n";
  // The last number of each time is its offset from UTC in minutes. Ann's 18:04:05 at -210 is
  // 21:34:05 UTC and Dex's 20:00 at 60 is 19:00 UTC, so sorting by the local time shown would put
  // them the wrong way round. Dex has no section in the file and gets his row from the journal.
  files.journalText = std::string(kJournalHeader) +
                      journalRow({{2027, 1, 2, 18, 4, 5, -210}, JournalEvent::Death, JournalHow::Kick, "Ann"}) +
                      journalRow({{2027, 1, 2, 20, 0, 0, 60}, JournalEvent::Death, JournalHow::Kick, "Dex"});
  StatisticsPresenter shown = presenter({",", "."});
  const std::uint64_t before = shown.changes();
  shown.refresh();
  EXPECT_NE(shown.changes(), before) << "the files read are a change";
  std::vector<PlacedRow> rows = shown.opponentsChangedSince(0);
  ASSERT_EQ(rows.size(), 3u);
  const auto cell = [&rows](std::size_t row, OpponentColumn column) {
    EXPECT_EQ(rows[row].place, row);
    return rows[row].row[static_cast<std::size_t>(column)];
  };
  EXPECT_EQ(cell(0, OpponentColumn::Name).text, "Ann");
  EXPECT_FALSE(cell(0, OpponentColumn::Name).order);
  EXPECT_EQ(cell(0, OpponentColumn::Kills).text, "2,5");
  EXPECT_EQ(cell(0, OpponentColumn::Kills).order, 2.5);
  EXPECT_EQ(cell(0, OpponentColumn::Deaths).text, "1");
  EXPECT_EQ(cell(0, OpponentColumn::Deaths).order, 1.0);
  EXPECT_EQ(cell(0, OpponentColumn::Last).text, "2027-01-02 18:04");
  EXPECT_EQ(cell(1, OpponentColumn::Kills).text, "abc");
  EXPECT_FALSE(cell(1, OpponentColumn::Kills).order);
  EXPECT_EQ(cell(1, OpponentColumn::Last).text, "");
  EXPECT_FALSE(cell(1, OpponentColumn::Last).order);
  // Ann's death at 18:04 in St. John's came after Dex's at 20:00 in Paris.
  EXPECT_GT(*cell(0, OpponentColumn::Last).order, *cell(2, OpponentColumn::Last).order);

  // A death by Dex later: only his row comes again, in its place.
  const std::uint64_t shownBefore = shown.changes();
  // Dex has one death from the journal file, and this one makes 2.
  add(JournalEvent::Death, "Dex");
  rows = shown.opponentsChangedSince(shownBefore);
  ASSERT_EQ(rows.size(), 1u);
  // The place counts among all three rows, although one row is returned.
  EXPECT_EQ(rows[0].place, 2u);
  EXPECT_EQ(rows[0].row[static_cast<std::size_t>(OpponentColumn::Deaths)].text, "2");
}

TEST_F(StatisticsPresenterTest, TheChartHoldsTheLastDaysUpToTonightLabelledByTheirDay) {
  // From 4 December to 2 January are 28 and 2 days, 30 in all, so the kill on the 4th falls on the
  // first day of the chart and the one on the 3rd is left out.
  files.journalText = std::string(kJournalHeader) +
                      journalRow({{2026, 12, 4, 12, 0, 0, 60}, JournalEvent::Kill, JournalHow::Saber, "Ann"}) +
                      journalRow({{2026, 12, 3, 12, 0, 0, 60}, JournalEvent::Kill, JournalHow::Saber, "Ann"});
  StatisticsPresenter shown = presenter();
  shown.refresh();
  // Added after the refresh, yet it has to be in the chart.
  add(JournalEvent::Death, "Ann");
  const std::vector<ChartDay> chart = shown.chart();
  ASSERT_EQ(chart.size(), static_cast<std::size_t>(kChartDays));
  EXPECT_EQ(chart.front().label, "4");
  EXPECT_EQ(chart.front().kills, 1u);
  EXPECT_EQ(chart.back().label, "2");
  EXPECT_EQ(chart.back().deaths, 1u);
  EXPECT_EQ(chart[kChartDays - 2].label, "1");

  // Past midnight the last day is the new one.
  localClock.time = {2027, 1, 3, 0, 0, 1, 60};
  // The last day is taken from the local clock at each call, so no refresh is needed.
  EXPECT_EQ(shown.chart().back().label, "3");
}

}  // namespace
}  // namespace orvanta
