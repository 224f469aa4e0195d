// The Win32 platform services against the real system (run under Wine).

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_launch.h"
#include "app/win32/process_host.h"
#include "app/win32/program_folder.h"
#include "harness/scratch_folder.h"
#include "test_support/file_bytes.h"
#include "test_support/launch_record.h"
#include "vocabulary/win32/clock.h"
#include "vocabulary/win32/diagnostics.h"
#include "vocabulary/win32/settings_store.h"
#include "watcher/win32/file_system.h"
#include "watcher/win32/number_format.h"
#include "watcher/win32/profile_file.h"
#include "watcher/win32/record_files.h"
#include "watcher/win32/time_of_day.h"
#include "watcher/win32/victim_file.h"

namespace orvanta {

void PrintTo(const StoredSetting& setting, std::ostream* out) {
  static const char* const kinds[] = {"text", "not text", "unreadable"};
  *out << kinds[static_cast<int>(setting.kind)] << " \"" << setting.text << '"';
}

void PrintTo(WriteOutcome outcome, std::ostream* out) {
  static const char* const names[] = {"Written", "Refused", "Held"};
  *out << names[static_cast<int>(outcome)];
}

namespace {

using harness::emptyScratchFolder;
using harness::ScratchFolder;
using test_support::fileBytes;

std::string uniqueName(const std::string& stem) {
  static int counter = 0;
  return stem + " " + std::to_string(GetCurrentProcessId()) + "." + std::to_string(++counter);
}

// ---- settings in the registry

class RegistrySettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, ("Software\\" + application).c_str()); }

  // What the registry itself holds, bypassing the class under test: any kind, nothing expanded.
  std::optional<std::pair<DWORD, std::string>> rawValue(const std::string& section, const std::string& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, ("Software\\" + application + "\\" + section).c_str(), 0, KEY_QUERY_VALUE,
                      &opened) != ERROR_SUCCESS) {
      return std::nullopt;
    }
    char data[4096];
    DWORD size = sizeof data;
    DWORD type = 0;
    const LONG status = RegQueryValueExA(opened, key.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS) return std::nullopt;
    return std::make_pair(type, std::string(data, size));
  }

  std::string application = uniqueName("Orvanta.PlatformTest");
  RegistrySettings store{application};
};

TEST_F(RegistrySettingsTest, StoresEachKeyAsAStringValueOfItsSection) {
  struct Case {
    const char* section;
    const char* key;
    std::string text;
  };
  const Case cases[] = {
      {"program", "kills", "0"},
      {"program", "name", "^1Padawan [x]"},
      {"program", "refresh", " "},
      {"messages", "sabermsg", "^3%n^1,You are the ^5%s^1 person i have killed."},
      {"messages", "kickmsg", ""},
      {"messages", "ansi", "\xFB\xFE\xE9\xA0"},
      {"messages", "long", std::string(3000, 'k')},
  };
  for (const Case& c : cases) ASSERT_TRUE(store.writeSetting(c.section, c.key, c.text)) << c.key;
  for (const Case& c : cases) {
    EXPECT_EQ(store.readSetting(c.section, c.key), StoredSetting::ofText(c.text)) << c.key;
    EXPECT_EQ(rawValue(c.section, c.key), std::make_pair(DWORD{REG_SZ}, c.text + '\0')) << c.key;
  }
}

TEST_F(RegistrySettingsTest, AWriteReplacesTheValue) {
  ASSERT_TRUE(store.writeSetting("program", "kills", "12"));
  ASSERT_TRUE(store.writeSetting("program", "kills", "3"));
  EXPECT_EQ(store.readSetting("program", "kills"), StoredSetting::ofText("3"));
}

TEST_F(RegistrySettingsTest, WhatWasNeverStoredReadsAsEmpty) {
  EXPECT_EQ(store.readSetting("program", "kills"), StoredSetting::ofText(""));
  ASSERT_TRUE(store.writeSetting("program", "name", "Bob"));
  EXPECT_EQ(store.readSetting("program", "kills"), StoredSetting::ofText(""));
  EXPECT_EQ(store.readSetting("messages", "sabermsg"), StoredSetting::ofText(""));
}

// A value that another tool or an older version stored in another kind is there all the same: a number reads as
// its decimal text, an expandable string as written, anything else as present but not text.
TEST_F(RegistrySettingsTest, ValuesOfOtherKindsReadAsWhatTheyHold) {
  const auto bytesOf = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
  const struct {
    const char* name;
    DWORD type;
    std::string bytes;
    StoredSetting read;
  } cases[] = {
      {"dword", REG_DWORD, bytesOf(std::uint32_t{57}), StoredSetting::ofText("57")},
      {"dword, all bits", REG_DWORD, bytesOf(std::uint32_t{0xFFFFFFFF}), StoredSetting::ofText("4294967295")},
      {"big-endian dword", REG_DWORD_BIG_ENDIAN, std::string("\0\0\x01\x02", 4), StoredSetting::ofText("258")},
      {"qword", REG_QWORD, bytesOf(std::uint64_t{1} << 40), StoredSetting::ofText("1099511627776")},
      {"expandable", REG_EXPAND_SZ, std::string("%TEMP%\\x", 9), StoredSetting::ofText("%TEMP%\\x")},
      {"multi-string", REG_MULTI_SZ, std::string("57\0\0", 4), StoredSetting::notText()},
      {"binary", REG_BINARY, std::string("\x39", 1), StoredSetting::notText()},
      {"none", REG_NONE, std::string(), StoredSetting::notText()},
  };
  const std::string path = "Software\\" + application + "\\program";
  for (const auto& c : cases) {
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, path.c_str(), "kills", c.type, c.bytes.data(),
                              static_cast<DWORD>(c.bytes.size())),
              ERROR_SUCCESS)
        << c.name;
    EXPECT_EQ(store.readSetting("program", "kills"), c.read) << c.name;
    EXPECT_EQ(rawValue("program", "kills"), std::make_pair(c.type, c.bytes)) << c.name << ": reading changed it";
  }
}

// ---- the per-victim profile file

class ProfileFileTest : public ::testing::Test {
 protected:
  const ScratchFolder folder = emptyScratchFolder("Profile Folder");
  std::string path = folder.file("skarvel.dll");
  Win32ProfileFile file{path};
};

TEST_F(ProfileFileTest, WritesAnsiSectionsThatReadBack) {
  EXPECT_EQ(file.writeIni("Bob", "kills", "2"), WriteOutcome::Written);
  file.writeIni("\xFB" "AB\xFE" "Cd", "kills", "1");
  file.writeIni("\xFB" "AB\xFE" "Cd", "kills", "3");

  EXPECT_EQ(fileBytes(path), "[Bob]\r\nkills=2\r\n[\xFB" "AB\xFE" "Cd]\r\nkills=3\r\n");
  EXPECT_EQ(file.readIni("Bob", "kills"), "2");
  EXPECT_EQ(file.readIni("\xFB" "AB\xFE" "Cd", "kills"), "3");
}

TEST(ProfileFileEmptySection, LeavesTheOtherSectionsAlone) {
  // Where the empty section goes is the system's business (Wine keeps its keys
  // above the first header); the named sections must stay as they were.
  struct Write {
    const char* section;
    const char* value;
  };
  const std::vector<std::vector<Write>> orders = {
      {{"Bob", "2"}, {"", "1"}, {"Al", "5"}, {"", "2"}},
      {{"", "1"}, {"Bob", "2"}, {"", "2"}, {"Al", "5"}},
  };
  for (std::size_t i = 0; i < orders.size(); ++i) {
    // A folder of its own for each order: the profile functions may keep a file they have read.
    const ScratchFolder folder = emptyScratchFolder("Profile Folder " + std::to_string(i + 1));
    const std::string path = folder.file("skarvel.dll");
    Win32ProfileFile file(path);
    for (const Write& write : orders[i]) file.writeIni(write.section, "kills", write.value);

    EXPECT_EQ(file.readIni("", "kills"), "2");
    EXPECT_EQ(file.readIni("Bob", "kills"), "2");
    EXPECT_EQ(file.readIni("Al", "kills"), "5");
    const std::string bytes = fileBytes(path).value_or("");
    EXPECT_NE(bytes.find("[Bob]\r\nkills=2\r\n["), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("[Al]\r\nkills=5\r\n"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("kills=1"), std::string::npos) << bytes;
  }
}

TEST_F(ProfileFileTest, NothingStoredReadsAsEmpty) {
  EXPECT_EQ(file.readIni("Bob", "kills"), "");
  EXPECT_FALSE(fileBytes(path).has_value());
  file.writeIni("Bob", "deaths", "4");
  EXPECT_EQ(file.readIni("Bob", "kills"), "");
  EXPECT_EQ(file.readIni("Al", "kills"), "");
}

TEST_F(ProfileFileTest, LongValuesAreCutTo254Characters) {
  const std::string value(300, '7');
  file.writeIni("Bob", "kills", value);
  EXPECT_EQ(file.readIni("Bob", "kills"), value.substr(0, 254));
}

TEST(ProfileFileUnreachable, ReadsGiveEmptyAndWritesAreRefused) {
  const ScratchFolder folder = emptyScratchFolder("Profile Folder");
  const std::string path = folder.file("missing folder\\skarvel.dll");
  Win32ProfileFile file(path);
  EXPECT_EQ(file.writeIni("Bob", "kills", "2"), WriteOutcome::Refused);
  EXPECT_EQ(file.readIni("Bob", "kills"), "");
  EXPECT_FALSE(fileBytes(path).has_value());
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
  ASSERT_EQ(fileBytes(path), bytes) << path;
}

// A file left by an earlier session, never seen by the profile functions of this process: what they would read
// while it is held is all they would know of it.
const std::string kEarlierCounts = "[Bob]\r\nkills=3\r\n[Ann]\r\nkills=7\r\n[Cal]\r\nkills=2\r\n";

// Another program's handle on the file, the ways virus scanners, backup and sync tools hold one.
class FileHolder {
 public:
  struct Way {
    const char* name;
    DWORD access;
    DWORD sharing;
    std::optional<DWORD> lock;  // LockFileEx's flags, when it locks part of the file
    bool readable;              // by others while held
  };

  FileHolder(const std::string& path, const Way& way) {
    handle_ =
        CreateFileA(path.c_str(), way.access, way.sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(handle_, INVALID_HANDLE_VALUE) << "can't hold " << path;
    // Part of the file is enough to hold it: on Windows a read of the whole file fails all the same.
    range_.Offset = 12;  // in the middle of the first section
    if (way.lock && handle_ != INVALID_HANDLE_VALUE) {
      locked_ = LockFileEx(handle_, *way.lock | LOCKFILE_FAIL_IMMEDIATELY, 0, kLocked, 0, &range_) != FALSE;
      EXPECT_TRUE(locked_) << "can't lock " << path;
    }
  }
  FileHolder(const FileHolder&) = delete;
  FileHolder& operator=(const FileHolder&) = delete;
  ~FileHolder() {
    if (locked_) UnlockFileEx(handle_, 0, kLocked, 0, &range_);
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }

 private:
  static constexpr DWORD kLocked = 8;

  HANDLE handle_ = INVALID_HANDLE_VALUE;
  OVERLAPPED range_ = {};
  bool locked_ = false;
};

// While another program holds the file, it is neither read nor written: a read that failed half-way would count
// a victim from 1 again, a refused write would start the per-user copy for good, and the profile functions,
// given an unreadable file, may keep it as an empty one and write that back over every count. Once it lets go,
// everything reads and writes as before, and no section is lost.
TEST(ProfileFileHeld, IsNeitherReadNorWrittenUntilTheHolderLetsGo) {
  const FileHolder::Way ways[] = {
      {"opened without sharing", GENERIC_READ, 0, std::nullopt, false},
      {"opened for writing, shared for reading", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, std::nullopt, true},
      {"locked in part", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, LOCKFILE_EXCLUSIVE_LOCK,
       false},
      {"locked in part for reading", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, 0, true},
  };
  for (std::size_t i = 0; i < std::size(ways); ++i) {
    const FileHolder::Way& way = ways[i];
    SCOPED_TRACE(way.name);
    // A folder of its own for each way: the profile functions may keep a file they have read.
    const ScratchFolder folder = emptyScratchFolder("Held Profile " + std::to_string(i + 1));
    const std::string path = folder.file("skarvel.dll");
    writeBytes(path, kEarlierCounts);
    Win32ProfileFile file(path);
    {
      FileHolder holder(path, way);
      EXPECT_EQ(file.readIni("Bob", "kills"), way.readable ? std::optional<std::string>("3") : std::nullopt);
      EXPECT_EQ(file.readIni("Dee", "kills"), way.readable ? std::optional<std::string>("") : std::nullopt);
      EXPECT_EQ(file.writeIni("Bob", "kills", "4"), WriteOutcome::Held);
      EXPECT_EQ(file.writeIni("Dee", "kills", "1"), WriteOutcome::Held);
    }
    EXPECT_EQ(fileBytes(path), kEarlierCounts);

    EXPECT_EQ(file.readIni("Ann", "kills"), "7");
    EXPECT_EQ(file.writeIni("Bob", "kills", "4"), WriteOutcome::Written);
    EXPECT_EQ(file.writeIni("Dee", "kills", "1"), WriteOutcome::Written);
    EXPECT_EQ(file.readIni("Bob", "kills"), "4");
    EXPECT_EQ(fileBytes(path), "[Bob]\r\nkills=4\r\n[Ann]\r\nkills=7\r\n[Cal]\r\nkills=2\r\n[Dee]\r\nkills=1\r\n");
  }
}

// The statistics window reads both files whole while other programs hold them as the profile functions' readers
// do: a holder that leaves them readable for others is no obstacle, one that does not is one for now.
TEST(RecordFilesHeld, AreReadWholeWhereOthersMayReadThemAndNotAtAllWhereNot) {
  const FileHolder::Way ways[] = {
      {"opened without sharing", GENERIC_READ, 0, std::nullopt, false},
      {"opened for writing, shared for reading", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, std::nullopt, true},
      {"opened for deleting, shared for all", DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
       std::nullopt, true},
      {"locked in part", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, LOCKFILE_EXCLUSIVE_LOCK,
       false},
      {"locked in part for reading", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, 0, true},
  };
  const ScratchFolder folder = emptyScratchFolder("Record Files");
  const std::string path = folder.file("skarvel.dll");
  Win32VictimFile victims(path);
  Win32RecordFiles files(victims, folder.file("Orvanta\\journal.csv"));
  EXPECT_EQ(files.victimFile(), "");
  EXPECT_EQ(files.journal(), "");
  writeBytes(path, kEarlierCounts);
  for (const FileHolder::Way& way : ways) {
    SCOPED_TRACE(way.name);
    FileHolder holder(path, way);
    EXPECT_EQ(files.victimFile(), way.readable ? std::optional<std::string>(kEarlierCounts) : std::nullopt);
  }
  EXPECT_EQ(files.victimFile(), kEarlierCounts);
}

// ---- files and folders

bool readOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Root under Wine writes read-only files all the same, so the mark itself is what these look at.
class FileSystemTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Read-only files would stay in the way of the next run's empty folder.
    for (const std::string& path : {original, copy}) SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  }

  const ScratchFolder folder = emptyScratchFolder("Program Folder");
  std::string original = folder.file("skarvel.dll");
  std::string copy = folder.file("per-user copy of skarvel.dll");
  Win32FileSystem files;
};

// The copy takes the file's place for good, also after a restart: a read-only one would refuse every count.
TEST_F(FileSystemTest, ACopyOfAReadOnlyFileCanBeWrittenAndNeverReplacesAFile) {
  writeBytes(original, kEarlierCounts);
  ASSERT_TRUE(SetFileAttributesA(original.c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(readOnly(original));

  ASSERT_TRUE(files.copyFile(original, copy));
  EXPECT_EQ(fileBytes(copy), kEarlierCounts);
  EXPECT_FALSE(readOnly(copy));
  EXPECT_TRUE(readOnly(original)) << "the file in the program's folder changed";

  ASSERT_EQ(Win32ProfileFile(copy).writeIni("Bob", "kills", "4"), WriteOutcome::Written);
  const std::optional<std::string> counted = fileBytes(copy);
  EXPECT_FALSE(files.copyFile(original, copy));
  EXPECT_EQ(fileBytes(copy), counted);
}

TEST_F(FileSystemTest, MakeWritableTakesOffTheReadOnlyMarkAlone) {
  writeBytes(original, kEarlierCounts);
  const DWORD before = GetFileAttributesA(original.c_str());
  ASSERT_TRUE(SetFileAttributesA(original.c_str(), before | FILE_ATTRIBUTE_READONLY));

  EXPECT_TRUE(files.makeWritable(original));
  EXPECT_EQ(GetFileAttributesA(original.c_str()), before);
  EXPECT_FALSE(files.makeWritable(original)) << "it had no mark left to take off";
  EXPECT_FALSE(files.makeWritable(copy)) << "no such file";
  EXPECT_EQ(fileBytes(original), kEarlierCounts);
}

// ---- starting the game

// Whether any handle of this process names the given process or thread.
// Handle values are small multiples of 4, so trying each one in turn finds them all.
bool holdsHandleOf(DWORD processId, DWORD threadId) {
  for (std::uintptr_t value = 4; value < 0x10000; value += 4) {
    HANDLE handle = reinterpret_cast<HANDLE>(value);
    if (GetProcessId(handle) == processId || GetThreadId(handle) == threadId) return true;
  }
  return false;
}

class GameLaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(GetFileAttributesA(stubGame.c_str()), INVALID_FILE_ATTRIBUTES) << "build stub-jk2mp first";
    SetEnvironmentVariableA("ORVANTA_STUB_RECORD", recordPath.c_str());
  }
  void TearDown() override {
    SetEnvironmentVariableA("ORVANTA_STUB_RECORD", nullptr);
    SetEnvironmentVariableA("ORVANTA_STUB_HOLD", nullptr);
  }

  const ScratchFolder scratch = emptyScratchFolder("Launch Records");
  std::string recordPath = scratch.file("launch record.txt");
  // The stub is built beside this test, as the game lies beside the program.
  std::string stubGame = programFolder() + "\\jk2mp.exe";
};

TEST_F(GameLaunchTest, StartsTheGameMinimizedWithTheArgumentsAsGiven) {
  struct Case {
    const char* name;
    bool folderWithBlank;
    const char* arguments;
  };
  const Case cases[] = {
      {"beside the program", false, "+connect 10.0.0.1:28070"},
      {"folder with blanks", true, "+set name \"A  B\" \"\" \\\"x\\\" \t end "},
      {"ansi text", true, "+name \xFB\xFE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteFileA(recordPath.c_str());
    std::string folder = programFolder();
    std::unique_ptr<Win32ProcessHost> host;
    if (c.folderWithBlank) {
      folder = emptyScratchFolder(std::string("Game Folder, ") + c.name).path;
      ASSERT_TRUE(CopyFileA(stubGame.c_str(), (folder + "\\jk2mp.exe").c_str(), FALSE));
      host = std::make_unique<Win32ProcessHost>(folder, uniqueName("Local\\Orvanta.PlatformTest"));
    } else {
      host = std::make_unique<Win32ProcessHost>();
    }

    ASSERT_TRUE(host->launchGame(c.arguments));
    std::optional<std::map<std::string, std::string>> record = test_support::waitForLaunchRecord(recordPath);
    ASSERT_TRUE(record.has_value()) << "the game never ran";
    EXPECT_EQ((*record)["command-line"], gameCommandLine(folder + "\\jk2mp.exe", c.arguments));
    EXPECT_EQ((*record)["show-window"], std::to_string(SW_SHOWMINIMIZED));
    EXPECT_EQ((*record)["flags"], "0x00000001");  // STARTF_USESHOWWINDOW alone
    EXPECT_EQ((*record)["working-directory"], folder);
  }
}

TEST_F(GameLaunchTest, DoesNotWaitForTheGameAndKeepsNoHandleOfIt) {
  Win32ProcessHost host(programFolder(), uniqueName("Local\\Orvanta.PlatformTest"));
  const std::string holdName = uniqueName("Orvanta.PlatformTest.Hold");
  HANDLE hold = CreateEventA(nullptr, TRUE, FALSE, holdName.c_str());
  ASSERT_NE(hold, nullptr);
  SetEnvironmentVariableA("ORVANTA_STUB_HOLD", holdName.c_str());

  ASSERT_TRUE(host.launchGame("+connect x"));
  // The stub waits for this before it ends: a launcher that waited for the
  // game would only get here after the stub had given up.
  SetEvent(hold);

  std::optional<std::map<std::string, std::string>> record = test_support::waitForLaunchRecord(recordPath);
  CloseHandle(hold);
  ASSERT_TRUE(record.has_value()) << "the game never ran";
  EXPECT_EQ((*record)["released"], "yes");
  EXPECT_FALSE(holdsHandleOf(std::stoul((*record)["process-id"]), std::stoul((*record)["thread-id"])));
}

int visibleTopLevelWindows() {
  int count = 0;
  EnumWindows(
      [](HWND window, LPARAM counter) -> BOOL {
        if (IsWindowVisible(window)) ++*reinterpret_cast<int*>(counter);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

TEST_F(GameLaunchTest, AMissingGameFailsQuietly) {
  const ScratchFolder empty = emptyScratchFolder("Empty Folder");
  Win32ProcessHost host(empty.path, uniqueName("Local\\Orvanta.PlatformTest"));
  const int windowsBefore = visibleTopLevelWindows();
  EXPECT_FALSE(host.launchGame("+connect x"));
  EXPECT_EQ(visibleTopLevelWindows(), windowsBefore);
}

// ---- one copy at a time

TEST(SingleInstance, TheFirstHolderIsAloneUntilItEnds) {
  const std::string name = uniqueName("Local\\Orvanta.PlatformTest");
  {
    Win32ProcessHost first(programFolder(), name);
    EXPECT_FALSE(first.anotherCopyRunning());
    EXPECT_FALSE(first.anotherCopyRunning()) << "its own mutex is no other copy";
    Win32ProcessHost second(programFolder(), name);
    EXPECT_TRUE(second.anotherCopyRunning());
  }
  Win32ProcessHost later(programFolder(), name);
  EXPECT_FALSE(later.anotherCopyRunning());
}

TEST(SingleInstance, TheProgramHoldsItsMutexInTheUserSession) {
  Win32ProcessHost host;
  host.anotherCopyRunning();
  HANDLE held = OpenMutexA(SYNCHRONIZE, FALSE, "Local\\Orvanta.SingleInstance");
  EXPECT_NE(held, nullptr);
  if (held != nullptr) CloseHandle(held);
}

// ---- program folder, regional formats, clock

TEST(ProgramFolder, IsTheFolderOfTheRunningExe) {
  const std::string folder = programFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '\\');
  EXPECT_NE(GetFileAttributesA((folder + "\\orvanta_platform_tests.exe").c_str()), INVALID_FILE_ATTRIBUTES) << folder;
}

TEST(TimeOfDay, IsTheUsersTimeFormatOfNow) {
  auto systemText = [] {
    char text[128];
    const int length = GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, text, sizeof text);
    return std::string(text, length > 0 ? length - 1 : 0);
  };
  Win32TimeOfDay time;
  const std::string before = systemText();
  const std::string now = time.now();
  const std::string after = systemText();
  EXPECT_FALSE(now.empty());
  EXPECT_TRUE(now == before || now == after) << before << " / " << now << " / " << after;
}

// Changes the user's regional settings for one test and puts them back.
class UserNumberFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_[LOCALE_SDECIMAL] = current(LOCALE_SDECIMAL);
    saved_[LOCALE_STHOUSAND] = current(LOCALE_STHOUSAND);
  }
  void TearDown() override {
    for (const auto& [type, text] : saved_) SetLocaleInfoW(LOCALE_USER_DEFAULT, type, text.c_str());
  }
  static std::wstring current(LCTYPE type) {
    wchar_t text[16] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 16);
    return text;
  }

 private:
  std::map<LCTYPE, std::wstring> saved_;
};

TEST_F(UserNumberFormatTest, SeparatorsComeInTheAnsiCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "expectations are for Windows-1252";
  struct Case {
    const wchar_t* decimal;
    const wchar_t* group;
    const char* ansiDecimal;
    const char* ansiGroup;
  };
  const Case cases[] = {
      {L".", L",", ".", ","},
      {L",", L".", ",", "."},
      {L",", L"\u00A0", ",", "\xA0"},
      {L",", L"\u202F", ",", ""},  // no such character in the code page
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, c.decimal));
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, c.group));
    const NumberFormat format = userNumberFormat();
    EXPECT_EQ(format.decimalSeparator, c.ansiDecimal);
    EXPECT_EQ(format.groupSeparator, c.ansiGroup) << "group " << c.ansiGroup;
  }
}

TEST(BracketReplacements, AreTheAnsiBytesOfTheTwoLetters) {
  if (GetACP() != 1252) GTEST_SKIP() << "expectations are for Windows-1252";
  const BracketReplacements replacements = ansiBracketReplacements();
  EXPECT_EQ(replacements.open, "\xFB");
  EXPECT_EQ(replacements.close, "\xFE");
}

// Replies are spaced by this clock: it must count milliseconds and never go back. (It reads the performance
// counter, which need not agree with the tick count to the millisecond.)
TEST(Clock, CountsMillisecondsAndNeverGoesBack) {
  Win32Clock clock;
  std::uint64_t previous = clock.milliseconds();
  for (int i = 0; i < 10'000; ++i) {
    const std::uint64_t now = clock.milliseconds();
    ASSERT_GE(now, previous);
    previous = now;
  }
  const std::uint64_t before = clock.milliseconds();
  Sleep(200);
  const std::uint64_t slept = clock.milliseconds() - before;
  // Sleep may end a tick early, or late on a busy machine; seconds or microseconds would be far off either way.
  EXPECT_GE(slept, 180u);
  EXPECT_LT(slept, 20'000u);
}

// ---- debug output

std::vector<std::string>* debugLines = nullptr;

// The system's debug output reaches a debugger as this exception, which the process sees first.
LONG CALLBACK recordDebugLine(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  if (record.ExceptionCode == DBG_PRINTEXCEPTION_C && record.NumberParameters >= 2 && debugLines) {
    debugLines->emplace_back(reinterpret_cast<const char*>(record.ExceptionInformation[1]),
                             static_cast<std::size_t>(record.ExceptionInformation[0] - 1));
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

TEST(DebugOutputDiagnostics, EachFailedStepIsOneLineNamingTheProgramTheStepAndWhy) {
  std::vector<std::string> lines;
  debugLines = &lines;
  void* handler = AddVectoredExceptionHandler(1, recordDebugLine);
  DebugOutputDiagnostics diagnostics("Orvanta");
  diagnostics.stepFailed("reading the console log", "bad allocation");
  diagnostics.stepFailed(std::string(1000, 's'), "lost");
  RemoveVectoredExceptionHandler(handler);
  debugLines = nullptr;

  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Orvanta: reading the console log failed: bad allocation\n");
  EXPECT_EQ(lines[1].rfind("Orvanta: sss", 0), 0u);
  EXPECT_LT(lines[1].size(), 1000u);
  EXPECT_EQ(lines[1].back(), '\n');
}

}  // namespace
}  // namespace orvanta
