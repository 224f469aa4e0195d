// The real orvanta.exe keeping the journal, %APPDATA%\Orvanta\journal.csv, of the kills and deaths the real
// stand-in console prints: each one a line in order, also when another program holds the file for a while. The player's own
// journal waits aside meanwhile (harness/player_journal_backup.h).

#include <windows.h>

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "harness/player_journal_backup.h"
#include "harness/watched_console_test.h"
#include "test_support/file_bytes.h"
#include "test_support/waiting.h"

namespace orvanta {
namespace {

using namespace harness;
using namespace test_support;

const std::string kHeader = "time,event,how,player\r\n";

class JournalTest : public WatchedConsoleTest {
 protected:
  void SetUp() override {
    WatchedConsoleTest::SetUp();
    DeleteFileA(journalPath().c_str());
  }
  void TearDown() override {
    if (held_ != INVALID_HANDLE_VALUE) CloseHandle(held_);
  }

  // The journal's rows after its header, each without its time, which must be the local time with its offset.
  ::testing::AssertionResult rowsAre(const std::vector<std::string>& expected) const {
    const std::string journal = fileBytes(journalPath()).value_or("<no file>");
    if (journal.rfind(kHeader, 0) != 0) return ::testing::AssertionFailure() << "no header: " << journal;
    static const std::regex kRow(R"((\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d),([^\r]*)\r\n)");
    std::vector<std::string> rows;
    for (auto row = std::sregex_iterator(journal.begin() + kHeader.size(), journal.end(), kRow);
         row != std::sregex_iterator(); ++row) {
      rows.push_back((*row)[2]);
    }
    if (rows == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the journal holds: " << journal;
  }

  // Opens the journal with no sharing, between two of the program's writes, which open it only for a moment.
  ::testing::AssertionResult holdJournal() {
    const bool held = waitUntil(
        [&] {
          held_ = CreateFileA(journalPath().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                              nullptr);
          return held_ != INVALID_HANDLE_VALUE;
        },
        5000);
    if (held) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the journal could not be opened alone: " << GetLastError();
  }

  HANDLE held_ = INVALID_HANDLE_VALUE;
};

TEST_F(JournalTest, EachKillAndDeathPrintedIsALineInOrder) {
  ASSERT_NO_FATAL_FAILURE(start({}));
  print(killLine("Ann"));
  print("Mira ^7Sol^7 received a kick from " + kName + "^7");
  print(kName + "^7 was sabered by Kyle ^1K^7");  // the user's death: counted, never answered
  print(killLine("Vale, \"Gorrin\""));
  print("Cid: Ann^7 was sabered by " + kName + "^7");  // chat, no kill
  waitForReplies(3);
  ASSERT_EQ(replies().size(), 3u);
  // As the log shows the names: the console prints no colour codes.
  EXPECT_TRUE(waitUntil(
      [&] {
        return bool(rowsAre(
            {"kill,saber,Ann", "kill,kick,Mira Sol", "death,saber,Kyle K", "kill,saber,\"Vale, \"\"Gorrin\"\"\""}));
      },
      5000))
      << rowsAre({}).message();
}

TEST_F(JournalTest, AJournalHeldByAnotherProgramGetsItsLinesInOrderOnceFree) {
  ASSERT_NO_FATAL_FAILURE(start({}));
  print(killLine("Ann"));
  ASSERT_TRUE(waitUntil([&] { return bool(rowsAre({"kill,saber,Ann"})); }, 5000)) << rowsAre({}).message();

  ASSERT_TRUE(holdJournal());
  const ULONGLONG heldAt = GetTickCount64();
  print(killLine("Bea"));
  print(killLine("Cid"));
  waitForReplies(3);
  EXPECT_EQ(replies().size(), 3u) << "the replies did not go out while the journal was held";
  // Read through the hold: the program wrote nothing meanwhile.
  char meanwhile[4096] = {};
  DWORD read = 0;
  SetFilePointer(held_, 0, nullptr, FILE_BEGIN);
  ASSERT_TRUE(ReadFile(held_, meanwhile, sizeof meanwhile, &read, nullptr));
  EXPECT_EQ(std::string(meanwhile, read).find("Bea"), std::string::npos) << meanwhile;
  const ULONGLONG heldFor = GetTickCount64() - heldAt;
  if (heldFor < 3000) Sleep(static_cast<DWORD>(3000 - heldFor));
  CloseHandle(held_);
  held_ = INVALID_HANDLE_VALUE;

  EXPECT_TRUE(waitUntil([&] { return bool(rowsAre({"kill,saber,Ann", "kill,saber,Bea", "kill,saber,Cid"})); },
                        5000))
      << rowsAre({}).message();
  expectKillsCounted({"Ann", "Bea", "Cid"});
}

}  // namespace
}  // namespace orvanta
