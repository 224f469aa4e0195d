/*
 * Checks splitting a folder off a path and joining a file name to a folder, both as plain text.
 */
#include "vocabulary/paths.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// The backslash itself is dropped, even after a drive; without one the folder is empty.
TEST(Paths, FolderIsTheTextBeforeTheLastBackslash) {
  const struct {
    const char* path;
    const char* folder;
  } cases[] = {
      {"C:\\Games\\JK2\\orvanta.exe", "C:\\Games\\JK2"},
      {"C:\\orvanta.exe", "C:"},
      {"\\\\server\\share dir\\o.exe", "\\\\server\\share dir"},
      {"orvanta.exe", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(folderOf(c.path), c.folder) << c.path;
}

// An empty folder adds no backslash, so the name stays relative.
TEST(Paths, FileInAFolderGetsOneBackslashBetween) {
  EXPECT_EQ(fileIn("C:\\Games", "skarvel.dll"), "C:\\Games\\skarvel.dll");
  EXPECT_EQ(fileIn("C:\\", "skarvel.dll"), "C:\\skarvel.dll");
  EXPECT_EQ(fileIn("", "skarvel.dll"), "skarvel.dll");
}

}  // namespace
}  // namespace orvanta
