#include "harness/watched_console_test.h"

#include <algorithm>

#include "harness/printed_log.h"
#include "harness/program_under_test.h"
#include "harness/settings_registry.h"
#include "test_support/file_bytes.h"
#include "test_support/waiting.h"

namespace orvanta::harness {

using test_support::fileBytes;
using test_support::waitUntil;

namespace {

// The search may match only at position 0, so the rest of a long text isn't scanned.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::string killLine(const std::string& victim) { return victim + "^7 was sabered by " + kName + "^7"; }

std::string killLines(const std::vector<std::string>& victims) {
  std::string lines;
  // The separator is a backslash and an "n", the console's own escape, not a line feed. It goes
  // before each line but the first, so nothing trails the last kill.
  for (const std::string& victim : victims) lines += (lines.empty() ? "" : "\\n") + killLine(victim);
  return lines;
}

// killReply("Ann", 2) gives "say ^3Ann^1,You are the ^52^1 person i have killed." The checks
// recognise a kill's reply by its "say ^3" start, so the two must change together.
std::string killReply(const std::string& victim, std::size_t total) {
  return "say ^3" + victim + "^1,You are the ^5" + std::to_string(total) + "^1 person i have killed.";
}

std::map<std::string, std::string> victimCounts(const std::string& fileText) {
  std::map<std::string, std::string> counts;
  std::string section;
  for (std::size_t start = 0; start < fileText.size();) {
    std::size_t end = fileText.find("\r\n", start);
    // A last line without CR LF still counts; start then lands beyond the size and ends the loop.
    if (end == std::string::npos) end = fileText.size();
    const std::string line = fileText.substr(start, end - start);
    // back() is only reached for a line starting with "[", so never for an empty one. "[Bob]"
    // gives "Bob", and a "]" inside a name stays part of it. Counts are kept as text, so they are
    // compared digit for digit.
    if (startsWith(line, "[") && line.back() == ']') section = line.substr(1, line.size() - 2);
    else if (startsWith(line, "kills=")) counts[section] = line.substr(6);
    start = end + 2;
  }
  return counts;
}

void WatchedConsoleTest::SetUp() {
  // Comes first: a program still running could store settings again after they are cleared, and
  // Windows doesn't let a running exe be overwritten or deleted.
  endStartedPrograms();
  clearSettings();
  folder_ = freshScratchFolder(WithGame::no);
}

void WatchedConsoleTest::start(StandinModes modes, const std::string& countsBefore) {
  modes.floodProtect = true;
  if (!countsBefore.empty()) {
    // CREATE_NEW fails if the file is already there, so the counts can't mix with others. The
    // handle is closed before the size is checked, so a short write doesn't leave the file locked.
    HANDLE file = CreateFileA(folder_.file(kCountsFile).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, countsBefore.data(), static_cast<DWORD>(countsBefore.size()), &written, nullptr);
    CloseHandle(file);
    ASSERT_EQ(written, countsBefore.size());
    countsBefore_ = victimCounts(countsBefore);
  }
  console_ = StandinConsole::start(folder_.path, folder_.file("console transcript.txt"), kName, modes);
  ASSERT_NE(console_.window(), nullptr);
  window_ = startOrvanta(program_, folder_);
  ASSERT_NE(window_, nullptr) << "the main window did not show";
  ASSERT_TRUE(waitUntilWatching(window_, console_));
  printed_.push_back(kWatchingLine);
}

void WatchedConsoleTest::print(const std::string& lines) {
  console_.print(lines);
  for (std::string& line : shownLines(lines)) printed_.push_back(std::move(line));
}

void WatchedConsoleTest::typeAsUser(const std::string& command) {
  console_.type(command);
  typedByUser_.push_back(command);
}

std::vector<std::pair<ReceivedCommand, bool>> WatchedConsoleTest::receivedByWhom() const {
  // A copy to strike off from: each command the user typed accounts for one received command of
  // the same text. If "say hi" was typed once and arrives twice, the first is the user's and the
  // second the program's.
  std::vector<std::string> usersLeft = typedByUser_;
  std::vector<std::pair<ReceivedCommand, bool>> received;
  for (ReceivedCommand& command : console_.received()) {
    const auto users = std::find(usersLeft.begin(), usersLeft.end(), command.text);
    const bool byProgram = users == usersLeft.end();
    if (!byProgram) usersLeft.erase(users);
    received.emplace_back(std::move(command), byProgram);
  }
  return received;
}

std::vector<std::string> WatchedConsoleTest::replies() const {
  std::vector<std::string> texts;
  for (const auto& [command, byProgram] : receivedByWhom()) {
    if (byProgram) texts.push_back(command.text);
  }
  return texts;
}

void WatchedConsoleTest::waitForReplies(std::size_t count) const {
  // Three replies get up to 5000 + 3 * 1150 = 8450 ms. Too few replies don't fail here, so the
  // caller has to check them.
  waitUntil([&] { return replies().size() >= count; }, 5000 + static_cast<DWORD>(kSpacingMs * count));
  Sleep(kSettleMs);
}

void WatchedConsoleTest::expectEachKillCountedOnceAndEveryReplyTaken(
    const std::vector<std::string>& victims, const std::vector<std::string>& otherReplyPrefixes, bool allAnswered) {
  std::vector<std::string> killReplies;
  std::vector<std::string> otherReplies;
  for (const std::string& reply : replies()) {
    (startsWith(reply, "say ^3") ? killReplies : otherReplies).push_back(reply);
  }
  std::vector<std::string> expected;
  // The totals run on over all victims, from 1, because SetUp cleared the stored total: {"Ann",
  // "Bea"} expects 1 for Ann and 2 for Bea.
  for (const std::string& victim : victims) expected.push_back(killReply(victim, expected.size() + 1));
  if (allAnswered) {
    EXPECT_EQ(killReplies, expected);
  } else {
    EXPECT_FALSE(killReplies.empty()) << "no kill answered";
    // Has to stop the check here, since resize would otherwise pad the expected list with empty
    // strings.
    ASSERT_LE(killReplies.size(), expected.size()) << ::testing::PrintToString(killReplies);
    expected.resize(killReplies.size());
    EXPECT_EQ(killReplies, expected) << "the replies typed must be the first ones, in order";
  }
  // The loop below indexes both lists by the same i, so a difference in length must end the check
  // first.
  ASSERT_EQ(otherReplies.size(), otherReplyPrefixes.size()) << ::testing::PrintToString(otherReplies);
  for (std::size_t i = 0; i < otherReplies.size(); ++i) {
    EXPECT_TRUE(startsWith(otherReplies[i], otherReplyPrefixes[i])) << otherReplies[i];
  }
  ASSERT_NO_FATAL_FAILURE(expectRepliesSpacedAndTaken());
  // Takes all victims even when allAnswered is false, because a kill counts without its reply.
  expectKillsCounted(victims);
}

void WatchedConsoleTest::expectRepliesSpacedAndTaken() const {
  const std::vector<std::pair<ReceivedCommand, bool>> received = receivedByWhom();
  std::vector<std::string> says;
  for (std::size_t i = 0; i < received.size(); ++i) {
    const auto& [command, byProgram] = received[i];
    // Before the skip below, so that the user's own "say" commands and a first command are also
    // checked against what the server took.
    if (startsWith(command.text, "say ")) says.push_back(command.text);
    if (!byProgram || i == 0) continue;
    // A command without a time, text from before the first record, would make the dereferences
    // below undefined.
    ASSERT_TRUE(command.ms && received[i - 1].first.ms);
    // The spacing is added to the earlier time, as subtracting unsigned times could wrap. After a
    // command at 2000 ms the program's next may come at 3150 at the earliest.
    EXPECT_GE(*command.ms, *received[i - 1].first.ms + kSpacingMs)
        << "too soon after " << received[i - 1].first.text << ": " << command.text;
  }
  std::vector<std::string> taken;
  for (const ReceivedCommand& say : console_.accepted()) taken.push_back(say.text);
  EXPECT_EQ(taken, says) << "the server ignored some";
}

void WatchedConsoleTest::expectKillsCounted(const std::vector<std::string>& victims) const {
  const std::string total = std::to_string(victims.size());
  // Polled, as the program stores the total in its own time. The list has to name every kill since
  // SetUp, not just the latest ones.
  EXPECT_TRUE(waitUntil([&] { return storedText("program", "kills") == total; }, 5000))
      << "the total is " << storedText("program", "kills") << ", not " << total;
  std::map<std::string, int> killsOf;
  for (const std::string& victim : victims) ++killsOf[victim];
  // Starts from the earlier counts, so victims not killed this time must still be in the file
  // unchanged. With Bob at 3 before, one more kill expects "4".
  std::map<std::string, std::string> expectedCounts = countsBefore_;
  for (const auto& [victim, kills] : killsOf) {
    const auto before = countsBefore_.find(victim);
    expectedCounts[victim] = std::to_string((before == countsBefore_.end() ? 1 : std::stoi(before->second)) + kills);
  }
  const auto fileCounts = [&] { return victimCounts(fileBytes(folder_.file(kCountsFile)).value_or("")); };
  // Whole maps are compared, so a section too many fails the check as well as a wrong count.
  EXPECT_TRUE(waitUntil([&] { return fileCounts() == expectedCounts; }, 5000))
      << ::testing::PrintToString(fileCounts());
  EXPECT_FALSE(fileBytes(folder_.perUserCopy(kCountsFile)).has_value()) << "the per-user copy was started";
}

}  // namespace orvanta::harness
