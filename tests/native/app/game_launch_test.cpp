#include "app/game_launch.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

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

TEST(GameLaunch, GameLiesInTheProgramsFolder) {
  const struct {
    const char* modulePath;
    const char* folder;
    const char* game;
  } cases[] = {
      {"C:\\Games\\JK2\\orvanta.exe", "C:\\Games\\JK2", "C:\\Games\\JK2\\jk2mp.exe"},
      {"C:\\orvanta.exe", "C:", "C:\\jk2mp.exe"},
      {"\\\\server\\share dir\\o.exe", "\\\\server\\share dir", "\\\\server\\share dir\\jk2mp.exe"},
      {"orvanta.exe", "", "jk2mp.exe"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(folderOf(c.modulePath), c.folder);
    EXPECT_EQ(gamePathIn(folderOf(c.modulePath)), c.game);
  }
}

}  // namespace
}  // namespace orvanta
