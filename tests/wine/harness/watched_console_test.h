#pragma once
// The real orvanta.exe watching the real stand-in console, whose server ignores a command within a second of the
// one before: the fixture of the watcher's end-to-end tests. It prints lines as the game prints them, types the
// user's own commands, and checks what must come of them: every kill counted once in the total and in the
// per-victim file, every reply typed its spacing after the command before it and taken by the server.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "harness/process.h"
#include "harness/scratch_folder.h"
#include "harness/standin_console.h"

namespace orvanta::harness {

// The user's name, as the program and the stand-in both know it.
inline const std::string kName = "Exact Name";
inline const std::string kCountsFile = "skarvel.dll";
// The program's commands go out at least this long after the command before, the user's own included.
inline constexpr unsigned long long kSpacingMs = 1150;
// A reply not typed within this of its line is dropped; its kill stays counted.
inline constexpr DWORD kReplyLifetimeMs = 10000;
// Long enough after the last reply expected for one too many to show.
inline constexpr DWORD kSettleMs = 1500;

// The game's line for the user's saber kill of victim, colour codes and all.
std::string killLine(const std::string& victim);
// The kills in one print, as the game prints a burst of them.
std::string killLines(const std::vector<std::string>& victims);
// The program's reply to that kill, the total being the user's kills so far.
std::string killReply(const std::string& victim, std::size_t total);
// The per-victim file as the profile functions write it: "[victim]" then "kills=<n>", lines ending in CR LF.
std::map<std::string, std::string> victimCounts(const std::string& fileText);

class WatchedConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Starts the console (racing or not, always flood-protecting) and the program, and waits until the program
  // watches. countsBefore: the per-victim file of an earlier session, written before the program starts.
  void start(StandinModes modes, const std::string& countsBefore = "");
  // Has the game print lines (joined by the console's "\n" escape), and notes them as the log will show them.
  void print(const std::string& lines);
  // The user types a command into the console's input line.
  void typeAsUser(const std::string& command);

  // Every command received, and whether the program typed it: the user's are the ones the test typed.
  std::vector<std::pair<ReceivedCommand, bool>> receivedByWhom() const;
  // The commands the program typed, in order.
  std::vector<std::string> replies() const;
  // Waits for `count` replies, allowing each its spacing behind the one before, then a while longer for any
  // reply too many.
  void waitForReplies(std::size_t count) const;

  // The replies to the victims' kills (only the first ones when allAnswered is false: the rest outlived their
  // lifetime) and to the other lines, in order; then expectRepliesSpacedAndTaken and expectKillsCounted.
  void expectEachKillCountedOnceAndEveryReplyTaken(const std::vector<std::string>& victims,
                                                   const std::vector<std::string>& otherReplyPrefixes = {},
                                                   bool allAnswered = true);
  // Each of the program's commands typed its spacing after the command before it, and every "say" received
  // taken by the server.
  void expectRepliesSpacedAndTaken() const;
  // The total and the per-victim file count each of the victims' kills once, on top of the counts from before,
  // and the per-user copy is never made: the folder takes writes.
  void expectKillsCounted(const std::vector<std::string>& victims) const;

  ScratchFolder folder_;
  StandinConsole console_;
  Process program_;
  HWND window_ = nullptr;
  std::vector<std::string> printed_;  // every line printed so far, as the log shows it
  std::vector<std::string> typedByUser_;
  std::map<std::string, std::string> countsBefore_;
};

}  // namespace orvanta::harness
