#include "harness/standin_console.h"

#include <gtest/gtest.h>

#include "harness/window_driver.h"
#include "test_support/colour_codes.h"
#include "test_support/file_bytes.h"
#include "test_support/game_console.h"
#include "test_support/standin_messages.h"
#include "test_support/transcript_record.h"
#include "test_support/waiting.h"

namespace orvanta::harness {

namespace {

using namespace test_support;

// The name the stand-in speaks with in chat when it is given none.
constexpr const char* kDefaultPlayer = "Padawan";

// The transcript's records, each command's later lines joined to it again.
std::vector<ReceivedCommand> recordsIn(const std::string& path) {
  std::vector<ReceivedCommand> records;
  // A file that can't be read counts as empty, so polling may begin before the console has written
  // one.
  const std::string text = fileBytes(path).value_or("");
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) break;  // a line still being written
    const std::string_view line = std::string_view(text).substr(start, end - start);
    if (const std::optional<RecordStart> record = recordStart(line)) {
      records.push_back({record->ms, std::string(record->command)});
    } else if (records.empty()) {
      records.push_back({std::nullopt, std::string(line)});
    } else {
      // A line that starts no record belongs to the command above it: a record "say a" followed by
      // the line "b" becomes "say a\nb".
      records.back().text.append("\n").append(line);
    }
    start = end + 1;
  }
  return records;
}

}  // namespace

StandinConsole StandinConsole::start(const std::string& workingFolder, const std::string& transcriptPath,
                                     const std::string& player, StandinModes modes) {
  StandinConsole console;
  console.transcript_ = transcriptPath;
  console.accepted_ = transcriptPath + ".accepted.txt";
  console.player_ = player.empty() ? kDefaultPlayer : player;
  std::string arguments = "--transcript \"" + transcriptPath + "\" --accepted \"" + console.accepted_ + "\"";
  if (!player.empty()) arguments = "--name \"" + player + "\" " + arguments;
  if (modes.race) arguments += " --race";
  if (modes.floodProtect) arguments += " --flood-protect";
  if (modes.unlimitedLog) arguments += " --log-limit 0";
  // The optionals are tested for being set, not for their value, so a delay or seed of 0 is passed
  // on too.
  if (modes.serverFrameMs) arguments += " --server-frame " + std::to_string(*modes.serverFrameMs);
  if (modes.delayMaxMs) arguments += " --delay-max " + std::to_string(*modes.delayMaxMs);
  if (modes.seed) arguments += " --seed " + std::to_string(*modes.seed);
  console.process_ = Process::start(builtStandinConsoleExe(), arguments, workingFolder);
  if (!console.process_.started()) return console;
  // Its own window, not one a test before left behind; shown once its edit boxes are all there.
  HWND found = nullptr;
  waitUntil([&] {
    for (HWND window : visibleTopLevelWindows(console.process_.id())) {
      if (classOf(window) == kConsoleWindowClass && consoleBox(window, ConsoleBox::PrintBox) != nullptr) {
        found = window;
      }
    }
    return found != nullptr;
  });
  console.window_ = found;
  // ADD_FAILURE, because the ASSERT macros return without a value and this function has to return
  // the console.
  if (!console.window_) ADD_FAILURE() << "the stand-in console did not show its window";
  return console;
}

StandinConsole StandinConsole::start(const ScratchFolder& folder) {
  return start(folder.path, folder.file("console transcript.txt"));
}

void StandinConsole::print(const std::string& line) const {
  HWND box = consoleBox(window_, ConsoleBox::PrintBox);
  // A failed ASSERT leaves only this method; the calling test goes on unless it checks for fatal
  // failures itself.
  ASSERT_NE(box, nullptr) << "the stand-in has no print box";
  enterLine(box, line);
}

void StandinConsole::type(const std::string& command) const {
  HWND box = consoleBox(window_, ConsoleBox::InputLine);
  ASSERT_NE(box, nullptr) << "the stand-in has no input line";
  enterLine(box, command);
}

void StandinConsole::pressKeys(const std::string& keys) const {
  HWND box = consoleBox(window_, ConsoleBox::InputLine);
  ASSERT_NE(box, nullptr) << "the stand-in has no input line";
  typeText(box, keys);
}

std::string StandinConsole::log() const { return textOf(consoleBox(window_, ConsoleBox::Log)); }

void StandinConsole::selectInLog(int start, int end) const {
  SendMessageA(window_, kSelectInLogMessage, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

std::pair<DWORD, DWORD> StandinConsole::logSelection() const {
  DWORD start = 0;
  DWORD end = 0;
  // EM_GETSEL is a system message, so Windows carries both DWORDs back across the process
  // boundary. Its return value has only 16 bits for each position, too few for a long log.
  SendMessageA(consoleBox(window_, ConsoleBox::Log), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

void StandinConsole::clear() const {
  HWND button = FindWindowExA(window_, nullptr, "Button", "Clear");
  ASSERT_NE(button, nullptr) << "the stand-in has no Clear button";
  clickButton(button);
}

void StandinConsole::stallAtNextEnter(unsigned ms) const {
  SendMessageA(window_, kStallAtNextEnterMessage, ms, 0);
}

std::vector<ReceivedCommand> StandinConsole::received() const { return recordsIn(transcript_); }

std::vector<ReceivedCommand> StandinConsole::accepted() const { return recordsIn(accepted_); }

std::vector<std::string> StandinConsole::commands() const {
  std::vector<std::string> texts;
  for (const ReceivedCommand& command : received()) texts.push_back(command.text);
  return texts;
}

bool StandinConsole::waitForCommands(size_t count, DWORD timeoutMs) const {
  return waitUntil([&] { return received().size() >= count; }, timeoutMs);
}

std::vector<std::string> StandinConsole::commandsBeyond(size_t known, DWORD timeoutMs) const {
  std::vector<std::string> received;
  // After a timeout the last list read is still returned, so the caller has to check its size.
  // With known at 2, the wait ends at the third command.
  waitUntil(
      [&] {
        received = commands();
        return received.size() > known;
      },
      timeoutMs);
  return received;
}

std::string StandinConsole::echoLineOf(const std::string& command) {
  std::string echo = "]";
  echo += withoutColourCodes(command);
  return echo;
}

std::string StandinConsole::chatLineOf(const std::string& sayCommand) const {
  // The server keeps only the start of a chat text.
  constexpr std::size_t kChatTextKept = 150;
  // The text is cut before its colour codes are removed, so they count towards the 150: a longer
  // text with one two-character code in its kept part shows 148 characters. Without a space, find
  // gives npos, npos + 1 wraps to 0, and the whole command is taken as the text.
  return player_ + ": " + withoutColourCodes(sayCommand.substr(sayCommand.find(' ') + 1).substr(0, kChatTextKept));
}

}  // namespace orvanta::harness
