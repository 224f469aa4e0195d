#include "watcher/virtual_store_profile.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/fakes.h"
#include "watcher/kill_stats.h"

namespace orvanta {
namespace {

using testing::InMemoryProfile;
using testing::InMemoryStore;

TEST(PerUserCopyPath, IsTheFilesPathWithoutItsDriveUnderVirtualStore) {
  const std::string local = "C:\\Users\\Tavik\\AppData\\Local";
  const struct {
    std::string localAppData;
    std::string path;
    std::string copy;
  } cases[] = {
      {local, "C:\\Program Files\\Jedi\\GameData\\skarvel.dll",
       local + "\\VirtualStore\\Program Files\\Jedi\\GameData\\skarvel.dll"},
      {local, "z:\\work\\Game Folder\\skarvel.dll", local + "\\VirtualStore\\work\\Game Folder\\skarvel.dll"},
      {local + "\\", "D:\\skarvel.dll", local + "\\VirtualStore\\skarvel.dll"},
      {local, "\\\\lanbox\\games\\Jedi\\skarvel.dll", local + "\\VirtualStore\\Jedi\\skarvel.dll"},
      {local, "skarvel.dll", ""},
      {local, "\\skarvel.dll", ""},
      {"", "C:\\Games\\skarvel.dll", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(perUserCopyPath(c.localAppData, c.path), c.copy) << c.path;
}

const std::string kInFolder = "C:\\Program Files\\Jedi\\skarvel.dll";
const std::string kPerUser = "C:\\Users\\Tavik\\AppData\\Local\\VirtualStore\\Program Files\\Jedi\\skarvel.dll";

// The two in-memory files by their paths, with the folders made on the way to them.
class InMemoryFiles : public FileSystem {
 public:
  InMemoryFiles(InMemoryProfile& inFolder, InMemoryProfile& perUser) : files_{{kInFolder, &inFolder}, {kPerUser, &perUser}} {}

  bool exists(const std::string& path) override { return files_.count(path) != 0 && files_.at(path)->exists; }
  bool createFoldersFor(const std::string& path) override {
    foldersMadeFor.push_back(path);
    return !foldersFail;
  }
  bool copyFile(const std::string& from, const std::string& to) override {
    if (copyFails || !exists(from) || exists(to)) return false;
    files_.at(to)->values = files_.at(from)->values;
    files_.at(to)->exists = true;
    return true;
  }
  bool makeWritable(const std::string& path) override {
    madeWritable.push_back(path);
    InMemoryProfile& file = *files_.at(path);
    if (!file.readOnly) return false;
    file.readOnly = false;
    return true;
  }

  std::vector<std::string> foldersMadeFor;
  std::vector<std::string> madeWritable;
  bool foldersFail = false;
  bool copyFails = false;

 private:
  std::map<std::string, InMemoryProfile*> files_;
};

using Values = std::map<std::pair<std::string, std::string>, std::string>;

// Kills counted through the file, as the log watcher counts them: the value offered for each, in order.
class VirtualStoreProfileTest : public ::testing::Test {
 protected:
  std::vector<std::string> count(const std::vector<std::string>& victims) {
    std::vector<std::string> offered;
    for (const std::string& victim : victims) {
      offered.push_back(stats.countVictim(victim));
      stats.writeCounts();
    }
    return offered;
  }

  InMemoryProfile inFolder;
  InMemoryProfile perUser;
  InMemoryFiles files{inFolder, perUser};
  VirtualStoreProfile profile{{inFolder, kInFolder}, {perUser, kPerUser}, files};
  InMemoryStore store;
  Settings settings{store};
  KillStats stats{settings, profile, NumberFormat{}, BracketReplacements{}};
};

TEST_F(VirtualStoreProfileTest, AWritableFolderKeepsTheCountsBesideTheProgramAlone) {
  inFolder.values = {{{"Bob", "kills"}, "3"}};
  inFolder.exists = true;

  EXPECT_EQ(count({"Bob", "Ann", "Bob"}), (std::vector<std::string>{"3", "1", "4"}));
  EXPECT_EQ(inFolder.values, (Values{{{"Bob", "kills"}, "5"}, {{"Ann", "kills"}, "2"}}));
  EXPECT_FALSE(perUser.exists);
  EXPECT_TRUE(files.foldersMadeFor.empty());
}

TEST_F(VirtualStoreProfileTest, AFolderThatRefusesTheFirstFileKeepsEveryCountInThePerUserCopy) {
  inFolder.readOnly = true;

  EXPECT_EQ(count({"Bob", "Ann", "Bob", "Cal", "Bob"}), (std::vector<std::string>{"1", "1", "2", "1", "3"}));
  EXPECT_EQ(perUser.values, (Values{{{"Bob", "kills"}, "4"}, {{"Ann", "kills"}, "2"}, {{"Cal", "kills"}, "2"}}));
  EXPECT_FALSE(inFolder.exists);
  EXPECT_EQ(files.foldersMadeFor, std::vector<std::string>{kPerUser});
}

TEST_F(VirtualStoreProfileTest, AFileThatRefusesWritesIsCopiedOnceAndTheCopyCountsOn) {
  const Values before{{{"Bob", "kills"}, "3"}, {{"Ann", "kills"}, "7"}};
  inFolder.values = before;
  inFolder.exists = true;
  inFolder.readOnly = true;

  EXPECT_EQ(count({"Bob", "Bob", "Dee", "Ann"}), (std::vector<std::string>{"3", "4", "1", "7"}));
  EXPECT_EQ(perUser.values, (Values{{{"Bob", "kills"}, "5"}, {{"Ann", "kills"}, "8"}, {{"Dee", "kills"}, "2"}}));
  EXPECT_EQ(inFolder.values, before);
  EXPECT_EQ(files.foldersMadeFor.size(), 1u) << "copied more than once";
}

// An earlier copy of the program, virtualized by Windows, kept its counts in the per-user place: they count,
// even beside a writable file in the program's folder, and that file stays as it was.
TEST_F(VirtualStoreProfileTest, AnEarlierPerUserCopyIsReadAndWrittenInsteadOfTheFolders) {
  const Values folderBefore{{{"Bob", "kills"}, "2"}};
  inFolder.values = folderBefore;
  inFolder.exists = true;
  perUser.values = {{{"Bob", "kills"}, "9"}};
  perUser.exists = true;

  EXPECT_EQ(count({"Bob", "Ann"}), (std::vector<std::string>{"9", "1"}));
  EXPECT_EQ(perUser.values, (Values{{{"Bob", "kills"}, "10"}, {{"Ann", "kills"}, "2"}}));
  EXPECT_EQ(inFolder.values, folderBefore);
}

// Without the folder's counts a per-user copy would hide them for good, so none is made then; but a folder that
// could not be made or a copy that failed this time may work the next: the counts wait for it, as for a held file.
TEST_F(VirtualStoreProfileTest, APerUserCopyThatCantBeMadeYetKeepsTheCountsWaitingUntilItIs) {
  const Values before{{{"Bob", "kills"}, "3"}};
  for (const bool foldersFail : {true, false}) {
    SCOPED_TRACE(foldersFail ? "folders can't be made" : "the file can't be copied");
    InMemoryProfile folderFile;
    folderFile.values = before;
    folderFile.exists = true;
    folderFile.readOnly = true;
    InMemoryProfile copy;
    InMemoryFiles caseFiles(folderFile, copy);
    caseFiles.foldersFail = foldersFail;
    caseFiles.copyFails = !foldersFail;
    VirtualStoreProfile caseProfile({folderFile, kInFolder}, {copy, kPerUser}, caseFiles);
    KillStats caseStats(settings, caseProfile, NumberFormat{}, BracketReplacements{});

    EXPECT_EQ(caseProfile.writeIni("Bob", "kills", "4"), WriteOutcome::NotYet);
    EXPECT_EQ(caseStats.countVictim("Bob"), "3");
    EXPECT_EQ(caseStats.countVictim("Ann"), "1");
    caseStats.writeCounts();
    EXPECT_TRUE(caseStats.countsWaiting());
    EXPECT_EQ(caseStats.countVictim("Bob"), "4");
    caseStats.writeCounts();
    EXPECT_FALSE(copy.exists);
    EXPECT_EQ(folderFile.values, before);

    caseFiles.foldersFail = caseFiles.copyFails = false;
    caseStats.writeCounts();
    EXPECT_FALSE(caseStats.countsWaiting());
    EXPECT_EQ(copy.values, (Values{{{"Bob", "kills"}, "5"}, {{"Ann", "kills"}, "2"}}));
    EXPECT_EQ(folderFile.values, before);
  }
}

TEST_F(VirtualStoreProfileTest, WithoutAPerUserPlaceAnUnwritableFolderKeepsNothing) {
  inFolder.readOnly = true;
  VirtualStoreProfile folderOnly({inFolder, kInFolder}, {perUser, ""}, files);
  EXPECT_EQ(folderOnly.writeIni("Bob", "kills", "1"), WriteOutcome::Refused);
  EXPECT_EQ(folderOnly.readIni("Bob", "kills"), "");
  EXPECT_TRUE(files.foldersMadeFor.empty());
}

// A virus scanner, a backup or a sync tool that holds the file for a while refuses nothing for good: while it
// holds the file nothing is read or written, and once it lets go the counts go on in the same file. A per-user
// copy started meanwhile would have taken every later count away from the program's folder.
TEST(VirtualStoreProfileHeld, NothingIsReadOrWrittenAndTheSameFileCountsOnOnceFree) {
  const Values inFolderBefore{{{"Bob", "kills"}, "3"}};
  const Values perUserBefore{{{"Bob", "kills"}, "9"}};
  for (const bool perUserCopyHeld : {false, true}) {
    SCOPED_TRACE(perUserCopyHeld ? "the per-user copy held" : "the program's folder's file held");
    InMemoryProfile inFolder;
    inFolder.values = inFolderBefore;
    inFolder.exists = true;
    InMemoryProfile perUser;
    if (perUserCopyHeld) {
      perUser.values = perUserBefore;
      perUser.exists = true;
    }
    InMemoryProfile& held = perUserCopyHeld ? perUser : inFolder;
    held.held = true;
    InMemoryFiles files(inFolder, perUser);
    VirtualStoreProfile profile({inFolder, kInFolder}, {perUser, kPerUser}, files);

    EXPECT_EQ(profile.readIni("Bob", "kills"), std::nullopt);
    EXPECT_EQ(profile.writeIni("Bob", "kills", "4"), WriteOutcome::Held);
    EXPECT_EQ(profile.writeIni("Ann", "kills", "1"), WriteOutcome::Held);
    EXPECT_EQ(inFolder.values, inFolderBefore);
    EXPECT_EQ(perUser.exists, perUserCopyHeld);
    EXPECT_TRUE(files.foldersMadeFor.empty());
    EXPECT_TRUE(files.madeWritable.empty());

    held.held = false;
    EXPECT_EQ(profile.readIni("Bob", "kills"), perUserCopyHeld ? "9" : "3");
    EXPECT_EQ(profile.writeIni("Bob", "kills", "10"), WriteOutcome::Written);
    EXPECT_EQ(held.values, (Values{{{"Bob", "kills"}, "10"}}));
    EXPECT_EQ(perUser.exists, perUserCopyHeld) << "the per-user copy started late";
    if (perUserCopyHeld) {
      EXPECT_EQ(inFolder.values, inFolderBefore);
    }
  }
}

// Earlier builds copied a read-only file with its mark, and that copy, the one used for good, then refused every
// count: it is made writable once and counts on. A copy that still refuses leaves the program's folder alone.
TEST(VirtualStoreProfileUnwritableCopy, IsMadeWritableWhereItCanBe) {
  const Values inFolderBefore{{{"Bob", "kills"}, "3"}};
  const struct {
    const char* name;
    bool readOnly;
    bool unavailable;
    WriteOutcome outcome;
    std::string read;
  } cases[] = {
      {"read-only", true, false, WriteOutcome::Written, "10"},
      {"unwritable for other reasons", false, true, WriteOutcome::Refused, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InMemoryProfile inFolder;
    inFolder.values = inFolderBefore;
    inFolder.exists = true;
    InMemoryProfile perUser;
    perUser.values = {{{"Bob", "kills"}, "9"}};
    perUser.exists = true;
    perUser.readOnly = c.readOnly;
    perUser.unavailable = c.unavailable;
    InMemoryFiles files(inFolder, perUser);
    VirtualStoreProfile profile({inFolder, kInFolder}, {perUser, kPerUser}, files);

    EXPECT_EQ(profile.writeIni("Bob", "kills", "10"), c.outcome);
    EXPECT_EQ(profile.readIni("Bob", "kills"), c.read);
    EXPECT_EQ(files.madeWritable, std::vector<std::string>{kPerUser});
    EXPECT_EQ(inFolder.values, inFolderBefore);
  }
}

}  // namespace
}  // namespace orvanta
