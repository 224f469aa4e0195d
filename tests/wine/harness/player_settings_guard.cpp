// Linked into every Windows-side test program. On a real desktop the tests run in the player's own registry and
// files and beside the player's own programs: the player's settings and journal are set aside before the first
// test and put back after the last, also after Ctrl+C or a closed console window (and by the next run, when a
// run was killed), and only the programs the tests started are ended. Under Wine the prefix is fresh, and this
// costs nothing.

#include <windows.h>

#include <gtest/gtest.h>

#include "harness/interruption.h"
#include "harness/player_journal_backup.h"
#include "harness/player_settings_backup.h"
#include "harness/process.h"
#include "test_support/waiting.h"

namespace orvanta::harness {
namespace {

// The player's Orvanta writes the settings while it runs: the tests would fail against it, and putting the
// settings back would undo what it stored meanwhile. A copy that an earlier test program started may still be
// on its way out.
bool playersOrvantaRuns() {
  return !test_support::waitUntil(
      [] {
        HANDLE held = OpenMutexA(SYNCHRONIZE, FALSE, "Local\\Orvanta.SingleInstance");
        if (held == nullptr) return true;
        CloseHandle(held);
        return false;
      },
      10000);
}

BOOL WINAPI onInterruption(DWORD) {
  // Held until the process is gone: no test changes the settings or starts a program after they are back.
  interruptionLock().lock();
  endStartedPrograms();
  putPlayerSettingsBack();
  putPlayerJournalBack();
  TerminateProcess(GetCurrentProcess(), 1);
  return TRUE;
}

class PlayerSettingsGuard : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_FALSE(playersOrvantaRuns()) << "Orvanta is running: close it (and the game) before running the tests";
    ASSERT_TRUE(setPlayerSettingsAside()) << "cannot set HKCU\\Software\\Skarvel aside, so no test may run";
    ASSERT_TRUE(setPlayerJournalAside()) << "cannot set " << journalPath() << " aside, so no test may run";
    SetConsoleCtrlHandler(onInterruption, TRUE);
  }

  void TearDown() override {
    const std::lock_guard<std::mutex> hold(interruptionLock());
    endStartedPrograms();
    EXPECT_TRUE(putPlayerSettingsBack())
        << "cannot put HKCU\\Software\\Skarvel back; it waits in HKCU\\Software\\Skarvel.orvanta-test-backup "
           "for the next test run";
    EXPECT_TRUE(putPlayerJournalBack()) << "cannot put " << journalPath()
                                        << " back; it waits beside its folder for the next test run";
    SetConsoleCtrlHandler(onInterruption, FALSE);
  }
};

[[maybe_unused]] ::testing::Environment* const guard = ::testing::AddGlobalTestEnvironment(new PlayerSettingsGuard);

}  // namespace
}  // namespace orvanta::harness
