/*
 * Builds the folders that tests run the program from, one path per test and name, emptied at each
 * request. The same path comes back on the next run, so the copies Windows keeps per user for that
 * path are removed as well.
 */
#include "harness/scratch_folder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "test_support/environment.h"

namespace fs = std::filesystem;

namespace orvanta::harness {

namespace {

std::string windowsPath(const char* builtPath) { return fs::path(builtPath).make_preferred().string(); }

// Returns void because ASSERT_FALSE needs it; a failed copy leaves only this function, and the
// caller goes on.
void copyInto(const std::string& from, const fs::path& folder) {
  std::error_code error;
  fs::copy_file(from, folder / fs::path(from).filename(), fs::copy_options::overwrite_existing, error);
  ASSERT_FALSE(error) << "cannot copy " << from << " into " << folder.string() << ": " << error.message();
}

}  // namespace

std::string perUserCopyOf(const std::string& path) {
  const std::string localAppData = test_support::environmentValue("LOCALAPPDATA");
  EXPECT_FALSE(localAppData.empty()) << "no LOCALAPPDATA";
  EXPECT_EQ(path.substr(1, 2), ":\\") << path;
  // Swaps the drive for the store: with C:\Users\me\AppData\Local, D:\Games\X becomes
  // C:\Users\me\AppData\Local\VirtualStore\Games\X.
  return localAppData + "\\VirtualStore" + path.substr(2);
}

void removePerUserCopies(const std::string& folder) {
  std::error_code error;
  // A folder that doesn't exist is no error here.
  fs::remove_all(perUserCopyOf(folder), error);
  EXPECT_FALSE(error) << "cannot remove the per-user copies of " << folder << ": " << error.message();
}

std::string builtOrvantaExe() { return windowsPath(ORVANTA_EXE); }
std::string builtStubGameExe() { return windowsPath(STUB_GAME_EXE); }
std::string builtStandinConsoleExe() { return windowsPath(STANDIN_CONSOLE_EXE); }

ScratchFolder emptyScratchFolder(const std::string& name) {
  // Null outside a running test, so call this only from within one.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string testName = std::string(test->test_suite_name()) + "." + test->name();
  const fs::path folder = (fs::path(SCRATCH_ROOT) / testName / name).make_preferred();
  std::error_code error;
  fs::remove_all(folder, error);
  fs::create_directories(folder, error);
  if (error) ADD_FAILURE() << "cannot create " << folder.string() << ": " << error.message();
  return ScratchFolder{folder.string()};
}

ScratchFolder freshScratchFolder(WithGame withGame) {
  // The blank is deliberate: paths with blanks are what users have.
  const ScratchFolder scratch = emptyScratchFolder("Game Folder");
  removePerUserCopies(scratch.path);
  // The failed creation has already been reported; copying would only add failures that follow
  // from it.
  if (!fs::is_directory(scratch.path)) return scratch;
  copyInto(builtOrvantaExe(), scratch.path);
  if (withGame == WithGame::yes) copyInto(builtStubGameExe(), scratch.path);
  return scratch;
}

}  // namespace orvanta::harness
