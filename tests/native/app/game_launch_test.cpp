/*
 * Checks the strings for starting the game: its path, its working folder and its command line,
 * where a path with a blank is quoted and the arguments are never changed.
 */
#include "app/game_launch.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// The last case has a single blank as its arguments: it stays, behind the separating blank, so the
// expected line ends in two.
TEST(GameLaunch, CommandLineQuotesABlankPathAndKeepsTheArgumentsAsReceived) {
  const struct {
    const char* path;
    const char* arguments;
    const char* expected;
  } cases[] = {
      {"C:\\Games\\jk2mp.exe", "+connect 1.2.3.4", "C:\\Games\\jk2mp.exe +connect 1.2.3.4"},
      {"C:\\Program Files\\JK2\\jk2mp.exe", "+connect x", "\"C:\\Program Files\\JK2\\jk2mp.exe\" +connect x"},
      {"C:\\Games\\jk2mp.exe", "\"quoted arg\"  two  ", "C:\\Games\\jk2mp.exe \"quoted arg\"  two  "},
      {"C:\\Games\\jk2mp.exe", " ", "C:\\Games\\jk2mp.exe  "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gameCommandLine(c.path, c.arguments), c.expected);
  }
}

// An empty folder gives the bare file name, without a leading backslash that would point to the
// drive's root.
TEST(GameLaunch, GameLiesInTheProgramsFolderAndStartsInIt) {
  const struct {
    const char* folder;
    const char* game;
    const char* workingFolder;
  } cases[] = {
      {"C:\\Games\\JK2", "C:\\Games\\JK2\\jk2mp.exe", "C:\\Games\\JK2"},
      {"C:", "C:\\jk2mp.exe", "C:\\"},  // the drive's root, not its current folder
      {"\\\\server\\share dir", "\\\\server\\share dir\\jk2mp.exe", "\\\\server\\share dir"},
      {"", "jk2mp.exe", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gamePathIn(c.folder), c.game) << c.folder;
    EXPECT_EQ(gameWorkingFolder(c.folder), c.workingFolder) << c.folder;
  }
}

}  // namespace
}  // namespace orvanta
