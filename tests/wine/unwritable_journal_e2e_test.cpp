// The real orvanta.exe where the journal's folder refuses every write: the program goes on as before, the rules
// answer and the kills are counted, and the journal's lines wait, kept in the settings store when it closes.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "harness/player_journal_backup.h"
#include "harness/settings_registry.h"
#include "harness/watched_console_test.h"
#include "test_support/file_bytes.h"
#include "test_support/waiting.h"

namespace orvanta {
namespace {

using namespace harness;
using namespace test_support;

bool journalFolderRefusesWrites() {
  const std::string probe = journalPath() + ".write probe";
  HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return true;
  CloseHandle(file);
  return false;
}

class UnwritableJournalTest : public WatchedConsoleTest {};

TEST_F(UnwritableJournalTest, TheProgramGoesOnAndTheRulesAnswerAsBefore) {
  if (!journalFolderRefusesWrites()) {
    GTEST_SKIP() << journalPath() << "'s folder can be written; tests/wine/unwritable-journal-run makes it immutable";
  }
  ASSERT_NO_FATAL_FAILURE(start({}));
  print(killLine("Ann"));
  print(killLine("Bea"));
  waitForReplies(2);
  expectEachKillCountedOnceAndEveryReplyTaken({"Ann", "Bea"});
  EXPECT_FALSE(fileBytes(journalPath()).has_value());

  // Closed, the program keeps the lines it could not write for the next start.
  PostMessageA(window_, WM_CLOSE, 0, 0);
  ASSERT_TRUE(program_.waitForExit(kPatientMs).has_value()) << "the program still runs";
  const std::string kept = storedText("waiting", "journal");
  EXPECT_NE(kept.find(",kill,saber,Ann\r\n"), std::string::npos) << kept;
  EXPECT_NE(kept.find(",kill,saber,Bea\r\n"), std::string::npos) << kept;
}

}  // namespace
}  // namespace orvanta
