#include "harness/scratch_folder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace orvanta::harness {

namespace {

std::string windowsPath(const char* builtPath) { return fs::path(builtPath).make_preferred().string(); }

void copyInto(const std::string& from, const fs::path& folder) {
  std::error_code error;
  fs::copy_file(from, folder / fs::path(from).filename(), fs::copy_options::overwrite_existing, error);
  ASSERT_FALSE(error) << "cannot copy " << from << " into " << folder.string() << ": " << error.message();
}

}  // namespace

std::string perUserCopyOf(const std::string& path) {
  char localAppData[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableA("LOCALAPPDATA", localAppData, sizeof localAppData);
  EXPECT_TRUE(length > 0 && length < sizeof localAppData) << "no LOCALAPPDATA";
  EXPECT_EQ(path.substr(1, 2), ":\\") << path;
  return std::string(localAppData) + "\\VirtualStore" + path.substr(2);
}

void removePerUserCopies(const std::string& folder) {
  std::error_code error;
  fs::remove_all(perUserCopyOf(folder), error);
  EXPECT_FALSE(error) << "cannot remove the per-user copies of " << folder << ": " << error.message();
}

std::string builtOrvantaExe() { return windowsPath(ORVANTA_EXE); }
std::string builtStubGameExe() { return windowsPath(STUB_GAME_EXE); }
std::string builtStandinConsoleExe() { return windowsPath(STANDIN_CONSOLE_EXE); }

ScratchFolder freshScratchFolder(WithGame withGame) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string testName = std::string(test->test_suite_name()) + "." + test->name();
  // The blank in the last part is deliberate: paths with blanks are what users have.
  const fs::path folder = (fs::path(SCRATCH_ROOT) / testName / "Game Folder").make_preferred();
  std::error_code error;
  fs::remove_all(folder, error);
  fs::create_directories(folder, error);
  ScratchFolder scratch{folder.string()};
  removePerUserCopies(scratch.path);
  if (error) {
    ADD_FAILURE() << "cannot create " << scratch.path << ": " << error.message();
    return scratch;
  }
  copyInto(builtOrvantaExe(), folder);
  if (withGame == WithGame::yes) copyInto(builtStubGameExe(), folder);
  return scratch;
}

FileText readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {true, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

}  // namespace orvanta::harness
