#include "watcher/journal_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "watcher/calendar.h"
#include "watcher/journal_row.h"

namespace orvanta {
namespace {

const LocalTime kEvening{2027, 1, 2, 18, 4, 5, 60};
const std::string kTime = "2027-01-02T18:04:05+01:00";

struct Read {
  std::vector<JournalEntry> entries;
  std::size_t skipped = 0;
};

Read readAll(const std::string& text) {
  Read read;
  JournalReader reader(text);
  JournalEntry entry;
  while (reader.next(entry)) read.entries.push_back(entry);
  read.skipped = reader.skipped();
  return read;
}

bool sameEntry(const JournalEntry& a, const JournalEntry& b) {
  return isoTime(a.at) == isoTime(b.at) && a.event == b.event && a.how == b.how && a.otherPlayer == b.otherPlayer;
}

TEST(JournalReaderTest, EveryRowTheJournalWritesReadsBackAsItsEntry) {
  const std::vector<JournalEntry> written{
      {kEvening, JournalEvent::Kill, JournalHow::Saber, "Gorrin Vale"},
      {{2027, 7, 2, 0, 0, 0, -210}, JournalEvent::Death, JournalHow::Kick, "Vale, Gorrin"},
      {{2026, 12, 31, 23, 59, 59, 0}, JournalEvent::Death, JournalHow::Saber, "\"The\" Sith"},
      {{2028, 2, 29, 6, 30, 0, 840}, JournalEvent::Kill, JournalHow::Kick, "a\r\nb\nc\rd"},
      {kEvening, JournalEvent::Kill, JournalHow::Saber, ""},
      {kEvening, JournalEvent::Kill, JournalHow::Saber, " J\xE4ger;x=y [1]^ "},
      {kEvening, JournalEvent::Kill, JournalHow::Saber, std::string(200, 'n')},
  };
  std::string text(kJournalHeader);
  for (const JournalEntry& entry : written) text += journalRow(entry);
  for (const std::string& journal : {text, text.substr(kJournalHeader.size())}) {
    const Read read = readAll(journal);
    ASSERT_EQ(read.entries.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) EXPECT_TRUE(sameEntry(read.entries[i], written[i])) << i;
    EXPECT_EQ(read.skipped, 0u);
  }
}

TEST(JournalReaderTest, RowsThatCanNotBeReadAreSkippedAndCountedAndTheRestRead) {
  const struct {
    const char* what;
    std::string rows;
    std::vector<std::string> names;  // of the entries read
    std::size_t skipped;
  } cases[] = {
      {"line feed only", kTime + ",kill,saber,Ann\n" + kTime + ",kill,saber,Bob", {"Ann", "Bob"}, 0},
      {"empty lines are no rows", "\r\n\n" + kTime + ",kill,saber,Ann\r\n\r\n", {"Ann"}, 0},
      {"too few fields", kTime + ",kill,Ann\r\n" + kTime + ",kill,saber,Bob\r\n", {"Bob"}, 1},
      {"too many fields", kTime + ",kill,saber,Ann,x\r\n" + kTime + ",kill,saber,Bob\r\n", {"Bob"}, 1},
      {"unknown event", kTime + ",Kill,saber,Ann\r\n", {}, 1},
      {"unknown way", kTime + ",kill,gun,Ann\r\n", {}, 1},
      {"no offset", "2027-01-02T18:04:05,kill,saber,Ann\r\n", {}, 1},
      {"no such day", "2027-02-29T18:04:05+01:00,kill,saber,Ann\r\n", {}, 1},
      {"no such hour", "2027-01-02T24:04:05+01:00,kill,saber,Ann\r\n", {}, 1},
      {"letters in the time", "2027-01-0xT18:04:05+01:00,kill,saber,Ann\r\n", {}, 1},
      {"text after a closing quote", kTime + ",kill,saber,\"Ann\"x\r\n" + kTime + ",kill,saber,Bob\r\n", {"Bob"}, 1},
      {"a quote inside a field is kept", kTime + ",kill,saber,An\"n\r\n", {"An\"n"}, 0},
      {"cut short in a quoted name", kTime + ",kill,saber,\"Vale, Go", {}, 1},
      {"cut short in the time", kTime + ",kill,saber,Ann\r\n2027-01-0", {"Ann"}, 1},
      // The writer starts a new line after a cut one: the cut row's quote must not take the rows after it.
      {"rows after a cut quoted name",
       kTime + ",kill,saber,\"Vale, Go\r\n" + kTime + ",kill,saber,\"X, Y\"\r\n" + kTime + ",kill,kick,Bob\r\n",
       {"X, Y", "Bob"},
       1},
      {"a header further down is a row", kTime + ",kill,saber,Ann\r\ntime,event,how,player\r\n", {"Ann"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Read read = readAll(c.rows);
    std::vector<std::string> names;
    for (const JournalEntry& entry : read.entries) names.push_back(entry.otherPlayer);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(read.skipped, c.skipped);
  }
}

TEST(JournalReaderTest, TheTimeReadsBackWithItsOffset) {
  for (const LocalTime& time : {LocalTime{2027, 1, 2, 6, 30, 0, -210}, LocalTime{2027, 1, 2, 6, 30, 0, -30},
                                LocalTime{2027, 12, 31, 23, 59, 59, 345}, LocalTime{2024, 2, 29, 0, 0, 0, 0}}) {
    const std::optional<LocalTime> read = localTimeOf(isoTime(time));
    ASSERT_TRUE(read) << isoTime(time);
    EXPECT_EQ(isoTime(*read), isoTime(time));
    EXPECT_EQ(read->utcOffsetMinutes, time.utcOffsetMinutes);
  }
  EXPECT_FALSE(localTimeOf("2027-01-02 18:04:05+01:00"));
  EXPECT_FALSE(localTimeOf("2027-13-02T18:04:05+01:00"));
  EXPECT_FALSE(localTimeOf(kTime + " "));
}

TEST(CalendarTest, DaysAndSecondsCountAcrossMonthsYearsAndOffsets) {
  EXPECT_EQ(dayNumber({1970, 1, 1}), 0);
  EXPECT_EQ(dayNumber({2000, 3, 1}), 11017);
  EXPECT_EQ(dayNumber({1969, 12, 31}), -1);
  for (std::int64_t day = dayNumber({1600, 1, 1}); day <= dayNumber({2400, 12, 31}); ++day) {
    ASSERT_EQ(dayNumber(dateOfDayNumber(day)), day);
  }
  EXPECT_EQ(daysInMonth(2100, 2), 28);
  EXPECT_EQ(daysInMonth(2000, 2), 29);
  // The same moment in Paris and in St. John's.
  EXPECT_EQ(utcSeconds({2027, 1, 2, 18, 4, 5, 60}), utcSeconds({2027, 1, 2, 13, 34, 5, -210}));
  EXPECT_EQ(utcSeconds({1970, 1, 1, 1, 0, 0, 60}), 0);
}

}  // namespace
}  // namespace orvanta
