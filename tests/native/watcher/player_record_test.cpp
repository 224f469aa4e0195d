/*
 * Checks that the player record merges the per-victim file and the journal's rows into one list of
 * opponents, then keeps that list current from entries the journal passes on. The tests set what
 * the files hold, call readFiles(), add entries through a live journal and compare kills, deaths,
 * last times and day counts. Rows in files.journalText are history already on disk, while the
 * journal itself writes to a separate in-memory file. An entry added before a file is read must
 * count once after the read, not twice.
 */
#include "watcher/player_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakes.h"
#include "watcher/calendar.h"
#include "watcher/journal.h"
#include "watcher/journal_row.h"

namespace orvanta {
namespace {

using testing::InMemoryJournalFile;
using testing::InMemoryRecordFiles;
using testing::InMemoryStore;

// The last field is the offset from UTC in minutes: 60 prints as +01:00.
const LocalTime kEvening{2027, 1, 2, 18, 4, 5, 60};
const std::string kHeader(kJournalHeader);

std::string row(JournalEvent event, const std::string& name, const LocalTime& at = kEvening) {
  return journalRow({at, event, JournalHow::Saber, name});
}

class PlayerRecordTest : public ::testing::Test {
 protected:
  // Listening is what carries later add() calls into the record; reading the files alone covers
  // only what came before.
  PlayerRecordTest() { journal.listen(record); }

  // Matches the name exactly, unlike the record, which merges names differing in case. The pointer
  // leads into the record's list, so look the opponent up again after an add.
  const Opponent* opponent(const std::string& name) const {
    for (const Opponent& o : record.opponents()) {
      if (o.name == name) return &o;
    }
    return nullptr;
  }
  void add(JournalEvent event, const std::string& name, const LocalTime& at = kEvening) {
    journal.add({at, event, JournalHow::Saber, name});
  }
  // One number per day, oldest first, with today as the last element.
  std::vector<unsigned> dayCounts(const LocalDate& today, int days, bool kills) const {
    std::vector<unsigned> counts;
    for (const DayCounts& day : record.lastDays(today, days)) counts.push_back(kills ? day.kills : day.deaths);
    return counts;
  }

  // Members are built in this order, and the journal and the record take the earlier ones, so the
  // record must stay last.
  InMemoryRecordFiles files;
  InMemoryJournalFile journalFile;
  InMemoryStore store;
  Journal journal{journalFile, store};
  PlayerRecord record{files, journal, BracketReplacements{}};
};

TEST_F(PlayerRecordTest, BothFilesMakeOneOpponentEachAsTheFileWouldCountThem) {
  // The literal is split after \xFE because the B of Bob is a hex digit and would otherwise join
  // the escape.
  files.victims = "[Ann]\r\nkills=4\r\n[\xFBJedi\xFE" "Bob]\r\nkills=1\r\n[Cid]\r\nkills=abc\r\n[Eve]\r\nkills=\r\n";
  const LocalTime later{2027, 1, 2, 20, 0, 0, 60};
  // "ANN" and " Ann " differ from the file's "Ann" only in case and blanks, so both rows land on
  // that one opponent.
  files.journalText = kHeader + row(JournalEvent::Death, "ANN") + row(JournalEvent::Kill, " Ann ", later) +
                      row(JournalEvent::Kill, "[Jedi]Bob") + row(JournalEvent::Death, "Dex") +
                      row(JournalEvent::Death, "Dex") + "broken\r\n";
  EXPECT_TRUE(record.readFiles());
  ASSERT_EQ(record.opponents().size(), 5u);
  const Opponent* ann = opponent("Ann");
  ASSERT_TRUE(ann);
  // The count shown is one less than the number stored: 4 gives 3, and the 1 of [Jedi]Bob gives 0.
  EXPECT_EQ(ann->kills, 3.0);
  EXPECT_EQ(ann->deaths, 1u);
  ASSERT_TRUE(ann->last);
  EXPECT_EQ(isoTime(*ann->last), isoTime(later));
  ASSERT_TRUE(opponent("[Jedi]Bob"));
  EXPECT_EQ(opponent("[Jedi]Bob")->kills, 0.0);
  ASSERT_TRUE(opponent("Cid"));
  EXPECT_EQ(opponent("Cid")->kills, std::nullopt);
  EXPECT_EQ(opponent("Cid")->killsAsStored, "abc");
  EXPECT_FALSE(opponent("Cid")->last);
  ASSERT_TRUE(opponent("Eve"));
  // An empty value counts as zero and is not taken one below it, unlike "abc", which yields no
  // count at all.
  EXPECT_EQ(opponent("Eve")->kills, 0.0);
  ASSERT_TRUE(opponent("Dex"));
  EXPECT_EQ(opponent("Dex")->kills, 0.0);
  EXPECT_EQ(opponent("Dex")->deaths, 2u);
  EXPECT_EQ(record.journalRowsSkipped(), 1u);
  // Two kills, of Ann and [Jedi]Bob, against three deaths, one by ANN and two by Dex; the broken
  // row adds to neither.
  EXPECT_EQ(dayCounts({2027, 1, 2}, 1, true), std::vector<unsigned>{2});
  EXPECT_EQ(dayCounts({2027, 1, 2}, 1, false), std::vector<unsigned>{3});
}

TEST_F(PlayerRecordTest, EntriesAfterTheReadAreAddedOnceAndNothingIsReadAgain) {
  files.victims = "[Ann]\nkills=4\n[Cid]\nkills=abc\n[Big]\nkills=1e400\n";
  files.journalText = kHeader + row(JournalEvent::Death, "Dex");
  record.readFiles();
  const std::uint64_t changes = record.changes();
  const LocalTime later{2027, 1, 2, 21, 0, 0, 60};
  add(JournalEvent::Kill, "ann", later);
  add(JournalEvent::Kill, "Eve");
  add(JournalEvent::Kill, "Cid");
  add(JournalEvent::Kill, "Big");
  add(JournalEvent::Death, "Dex");
  EXPECT_EQ(record.changes(), changes + 5);
  // Ann, Cid, Big and Dex keep their places; Eve joined after them.
  EXPECT_EQ(record.opponentsChangedSince(changes).size(), 5u);
  // After the first four additions only Dex's death is left, and Dex sits at index 3 behind the
  // three victims of the file.
  EXPECT_EQ(record.opponentsChangedSince(changes + 4), std::vector<std::size_t>{3});
  EXPECT_EQ(record.opponents()[3].name, "Dex");
  // The stored 4 was shown as 3, and the new kill makes it 4. Eve, in neither file, starts from 0.
  EXPECT_EQ(opponent("Ann")->kills, 4.0);
  EXPECT_EQ(isoTime(*opponent("Ann")->last), isoTime(later));
  EXPECT_EQ(opponent("Eve")->kills, 1.0);
  // The rules write the leading number and one more over a value that is no number.
  EXPECT_EQ(opponent("Cid")->kills, 0.0);
  // 1e400 is too large for a double, so there is no count to show, and one more kill does not
  // create one.
  EXPECT_EQ(opponent("Big")->kills, std::nullopt);
  EXPECT_EQ(opponent("Dex")->deaths, 2u);
  EXPECT_EQ(dayCounts({2027, 1, 2}, 1, true), std::vector<unsigned>{4});
  EXPECT_FALSE(record.readFiles());
  EXPECT_EQ(files.victimFileReads, 1);
  EXPECT_EQ(files.journalReads, 1);
}

TEST_F(PlayerRecordTest, EntriesBeforeTheReadCountOnlyAsTheFilesAndTheWaitingRowsHoldThem) {
  add(JournalEvent::Kill, "Ann");
  journal.writeWaiting();
  // From here the journal's file takes no rows, so the death stays waiting while the kill before
  // it is already in the bytes.
  journalFile.held = true;
  add(JournalEvent::Death, "Ann");
  journal.writeWaiting();
  ASSERT_TRUE(journal.waiting());
  EXPECT_EQ(record.changes(), 0u);
  EXPECT_TRUE(record.opponents().empty());
  // The kill reached the per-victim file as well.
  files.victims = "[Ann]\nkills=2\n";
  // Holds the kill but not the held-back death, which the record has to take from the journal's
  // waiting rows.
  files.journalText = journalFile.bytes;
  record.readFiles();
  add(JournalEvent::Death, "Ann");
  ASSERT_EQ(record.opponents().size(), 1u);
  EXPECT_EQ(opponent("Ann")->kills, 1.0);
  // One death from the waiting row and one added after the read.
  EXPECT_EQ(opponent("Ann")->deaths, 2u);
  EXPECT_EQ(dayCounts({2027, 1, 2}, 1, true), std::vector<unsigned>{1});
  EXPECT_EQ(dayCounts({2027, 1, 2}, 1, false), std::vector<unsigned>{2});
}

TEST_F(PlayerRecordTest, AFileThatCanNotBeReadIsReadOnceItCanAndCountsOnlyFromThen) {
  files.victims = std::nullopt;
  files.journalText = std::nullopt;
  EXPECT_FALSE(record.readFiles());
  EXPECT_FALSE(record.victimFileRead());
  add(JournalEvent::Kill, "Ann");
  EXPECT_TRUE(record.opponents().empty());

  files.victims = "[Ann]\nkills=2\n";
  EXPECT_TRUE(record.readFiles());
  EXPECT_TRUE(record.victimFileRead());
  EXPECT_FALSE(record.journalRead());
  add(JournalEvent::Kill, "Ann");
  add(JournalEvent::Death, "Bob");
  // The stored 2 reads as 1 and the second kill makes it 2; the kill added before the read is not
  // counted on top. Bob's death has to wait, as the journal's file is still unread.
  EXPECT_EQ(opponent("Ann")->kills, 2.0);
  EXPECT_FALSE(opponent("Bob"));

  // Those entries still wait for the journal's file, and count with it.
  files.journalText = kHeader + row(JournalEvent::Death, "Dex");
  EXPECT_TRUE(record.readFiles());
  EXPECT_EQ(opponent("Bob")->deaths, 1u);
  EXPECT_EQ(opponent("Bob")->kills, 0.0);
  EXPECT_EQ(opponent("Dex")->deaths, 1u);
  // Both kills of Ann count here, since day counts come from the journal and not from the
  // per-victim file.
  EXPECT_EQ(dayCounts({2027, 1, 2}, 1, true), std::vector<unsigned>{2});
  // A file is tried again on each call until it has been read: the victims on the second call, the
  // journal on the third.
  EXPECT_EQ(files.victimFileReads, 2);
  EXPECT_EQ(files.journalReads, 3);
}

TEST_F(PlayerRecordTest, DaysGoByTheDatePrintedAndTheLastTimeByTheMomentWhateverTheOffset) {
  const LocalTime beforeMidnight{2027, 1, 1, 23, 59, 59, 60};  // 22:59:59 UTC
  const LocalTime afterMidnight{2027, 1, 2, 0, 0, 0, 60};
  const LocalTime summerTime{2027, 1, 2, 0, 30, 0, 120};  // 22:30 UTC on 1 January: earlier than the first
  files.journalText = kHeader + row(JournalEvent::Kill, "Ann", beforeMidnight) +
                      row(JournalEvent::Kill, "Ann", afterMidnight) + row(JournalEvent::Death, "Bob", beforeMidnight) +
                      row(JournalEvent::Death, "Bob", summerTime) + row(JournalEvent::Kill, "Cid", {2026, 12, 30});
  record.readFiles();
  add(JournalEvent::Death, "Ann", {2027, 1, 3, 9, 0, 0, 60});
  // Runs from 30 December to 3 January: Cid, nobody, then Ann on either side of midnight, though
  // her two kills are one second apart.
  EXPECT_EQ(dayCounts({2027, 1, 3}, 5, true), (std::vector<unsigned>{1, 0, 1, 1, 0}));
  EXPECT_EQ(dayCounts({2027, 1, 3}, 5, false), (std::vector<unsigned>{0, 0, 1, 1, 1}));
  const std::vector<DayCounts> days = record.lastDays({2027, 1, 3}, 5);
  EXPECT_EQ(days.front().date, (LocalDate{2026, 12, 30}));
  EXPECT_EQ(days.back().date, (LocalDate{2027, 1, 3}));
  // The summer-time row comes later in the file and prints a later date, yet it is the earlier
  // moment, 22:30 against 22:59:59 UTC.
  EXPECT_EQ(isoTime(*opponent("Bob")->last), isoTime(beforeMidnight));
  EXPECT_EQ(isoTime(*opponent("Ann")->last), "2027-01-03T09:00:00+01:00");
}

}  // namespace
}  // namespace orvanta
