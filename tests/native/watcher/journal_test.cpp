#include "watcher/journal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/fakes.h"
#include "watcher/journal_row.h"

namespace orvanta {
namespace {

using testing::InMemoryJournalFile;
using testing::InMemoryStore;

const LocalTime kEvening{2027, 1, 2, 18, 4, 5, 60};
const std::string kHeader(kJournalHeader);

TEST(JournalRowTest, EachEventIsOneRowWhateverTheNameHolds) {
  struct Case {
    const char* what;
    JournalEvent event;
    JournalHow how;
    std::string name;
    std::string row;
  };
  const std::vector<Case> cases{
      {"saber kill", JournalEvent::Kill, JournalHow::Saber, "Padawan^7", "kill,saber,Padawan^7\r\n"},
      {"kick", JournalEvent::Kill, JournalHow::Kick, "Ann", "kill,kick,Ann\r\n"},
      {"death by the saber", JournalEvent::Death, JournalHow::Saber, "Cid", "death,saber,Cid\r\n"},
      {"death by a kick", JournalEvent::Death, JournalHow::Kick, "Cid", "death,kick,Cid\r\n"},
      {"comma", JournalEvent::Kill, JournalHow::Saber, "Vale, Gorrin", "kill,saber,\"Vale, Gorrin\"\r\n"},
      {"quotes", JournalEvent::Kill, JournalHow::Saber, "\"The\" Sith", "kill,saber,\"\"\"The\"\" Sith\"\r\n"},
      {"line feed", JournalEvent::Kill, JournalHow::Saber, "a\nb", "kill,saber,\"a\nb\"\r\n"},
      {"carriage return", JournalEvent::Kill, JournalHow::Saber, "a\rb", "kill,saber,\"a\rb\"\r\n"},
      {"line break", JournalEvent::Kill, JournalHow::Saber, "a\r\nb,", "kill,saber,\"a\r\nb,\"\r\n"},
      {"bytes above 127 as they are", JournalEvent::Kill, JournalHow::Saber, "J\xE4ger\xFB\xFE",
       "kill,saber,J\xE4ger\xFB\xFE\r\n"},
      {"blanks and a semicolon kept", JournalEvent::Kill, JournalHow::Saber, " x;y ", "kill,saber, x;y \r\n"},
      {"empty name", JournalEvent::Kill, JournalHow::Kick, "", "kill,kick,\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string row = journalRow({kEvening, c.event, c.how, c.name});
    EXPECT_EQ(row, "2027-01-02T18:04:05+01:00," + c.row);
    // Read back as rows, a name's line breaks stay inside its row.
    EXPECT_EQ(splitJournalRows(row + row), (std::vector<std::string>{row, row}));
  }
}

TEST(JournalRowTest, TheTimeIsIsoWithItsOffsetFromUtc) {
  const struct {
    LocalTime time;
    const char* iso;
  } cases[] = {
      {{2027, 1, 2, 18, 4, 5, 60}, "2027-01-02T18:04:05+01:00"},
      {{2027, 7, 2, 18, 4, 5, 120}, "2027-07-02T18:04:05+02:00"},
      {{2026, 12, 31, 23, 59, 59, 0}, "2026-12-31T23:59:59+00:00"},
      {{2027, 3, 9, 0, 0, 0, -300}, "2027-03-09T00:00:00-05:00"},
      {{2027, 1, 2, 6, 30, 0, -210}, "2027-01-02T06:30:00-03:30"},
      {{2027, 1, 2, 6, 30, 0, 330}, "2027-01-02T06:30:00+05:30"},
      {{2027, 1, 2, 6, 30, 0, 345}, "2027-01-02T06:30:00+05:45"},
      {{2027, 1, 2, 6, 30, 0, -30}, "2027-01-02T06:30:00-00:30"},
      {{2027, 1, 2, 6, 30, 0, 840}, "2027-01-02T06:30:00+14:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(isoTime(c.time), c.iso);
}

TEST(JournalRowTest, ACutLastRowIsARowOfItsOwn) {
  EXPECT_EQ(splitJournalRows("a,\"b\r\nc\"\r\nd,\"e\r\n"), (std::vector<std::string>{"a,\"b\r\nc\"\r\n", "d,\"e\r\n"}));
  EXPECT_EQ(splitJournalRows("a\r\nb"), (std::vector<std::string>{"a\r\n", "b"}));
  EXPECT_TRUE(splitJournalRows("").empty());
}

class JournalTest : public ::testing::Test {
 protected:
  void add(const std::string& name) { journal.add({kEvening, JournalEvent::Kill, JournalHow::Saber, name}); }
  static std::string row(const std::string& name) {
    return journalRow({kEvening, JournalEvent::Kill, JournalHow::Saber, name});
  }

  InMemoryJournalFile file;
  InMemoryStore store;
  Journal journal{file, store};
};

TEST_F(JournalTest, TheHeaderComesOnceAheadOfTheFirstLine) {
  add("Ann");
  journal.writeWaiting();
  add("Bob");
  journal.writeWaiting();
  EXPECT_EQ(file.bytes, kHeader + row("Ann") + row("Bob"));
  // Nothing waits, so nothing is written.
  journal.writeWaiting();
  EXPECT_EQ(file.appends, 2);
}

TEST_F(JournalTest, AFileHeldOrRefusedGetsItsLinesInOrderOnceItTakesThem) {
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "refused");
    file.bytes = kHeader + row("Old");
    file.held = held;
    file.refused = !held;
    add("Ann");
    journal.writeWaiting();
    add("Bob");
    journal.writeWaiting();
    EXPECT_TRUE(journal.waiting());
    EXPECT_EQ(journal.lastOutcome(), held ? AppendOutcome::Held : AppendOutcome::Refused);
    EXPECT_EQ(file.bytes, kHeader + row("Old"));
    file.held = file.refused = false;
    add("Cid");
    journal.writeWaiting();
    EXPECT_FALSE(journal.waiting());
    EXPECT_EQ(journal.lastOutcome(), AppendOutcome::Written);
    EXPECT_EQ(file.bytes, kHeader + row("Old") + row("Ann") + row("Bob") + row("Cid"));
  }
}

// A file that takes only some of the rows (a disk that fills) keeps the rest waiting, and gets them after those.
class FileTakingRows : public InMemoryJournalFile {
 public:
  Appended append(std::string_view header, const std::vector<std::string>& rows) override {
    const std::vector<std::string> taken(rows.begin(), rows.begin() + std::min(rows.size(), room));
    InMemoryJournalFile::append(header, taken);
    room -= taken.size();
    return {taken.size() == rows.size() ? AppendOutcome::Written : AppendOutcome::Refused, taken.size()};
  }
  std::size_t room = 0;
};

TEST(JournalPartlyWrittenTest, TheRowsNotTakenWaitInOrder) {
  FileTakingRows file;
  InMemoryStore store;
  Journal journal(file, store);
  file.room = 1;
  for (const char* name : {"Ann", "Bob", "Cid"}) journal.add({kEvening, JournalEvent::Kill, JournalHow::Saber, name});
  journal.writeWaiting();
  EXPECT_EQ(journal.lastOutcome(), AppendOutcome::Refused);
  file.room = 5;
  journal.writeWaiting();
  const auto row = [](const char* name) { return journalRow({kEvening, JournalEvent::Kill, JournalHow::Saber, name}); };
  EXPECT_EQ(file.bytes, kHeader + row("Ann") + row("Bob") + row("Cid"));
  EXPECT_FALSE(journal.waiting());
}

TEST_F(JournalTest, BeyondTheMostWaitingANewLineIsLeftOut) {
  file.held = true;
  for (std::size_t i = 0; i < Journal::kMostLinesWaiting; ++i) add("V" + std::to_string(i));
  add("one too many");
  file.held = false;
  journal.writeWaiting();
  EXPECT_EQ(file.bytes.find("one too many"), std::string::npos);
  EXPECT_NE(file.bytes.find(row("V" + std::to_string(Journal::kMostLinesWaiting - 1))), std::string::npos);
  EXPECT_FALSE(journal.waiting());
}

TEST_F(JournalTest, LinesKeptAtCloseAreWrittenAtTheNextStartAheadOfItsOwn) {
  file.held = true;
  add("a\r\nb");
  add("Bob");
  journal.keepWaiting();

  Journal next(file, store);
  next.add({kEvening, JournalEvent::Death, JournalHow::Kick, "Cid"});
  next.addKept();
  // Still held: they stay kept until they are in the file.
  EXPECT_EQ(store.value("waiting", "journal"), row("a\r\nb") + row("Bob"));
  file.held = false;
  next.writeWaiting();
  EXPECT_EQ(file.bytes, kHeader + row("a\r\nb") + row("Bob") +
                            journalRow({kEvening, JournalEvent::Death, JournalHow::Kick, "Cid"}));
  EXPECT_EQ(store.value("waiting", "journal"), "");

  // The start after that has nothing to add, and a close with nothing waiting keeps nothing.
  const std::size_t writes = store.writes.size();
  Journal third(file, store);
  third.addKept();
  third.keepWaiting();
  EXPECT_EQ(store.writes.size(), writes);
}

TEST_F(JournalTest, AStoreThatRefusesTheLinesAtCloseSaysSo) {
  file.held = true;
  add("Ann");
  store.writesFail = true;
  EXPECT_THROW(journal.keepWaiting(), std::runtime_error);
}

}  // namespace
}  // namespace orvanta
