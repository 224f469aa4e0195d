#include "harness/standin_console.h"

#include <gtest/gtest.h>

#include <cctype>

#include "harness/window_driver.h"

namespace orvanta::harness {

namespace {

// The name the stand-in speaks with in chat when it is given none.
constexpr const char* kDefaultPlayer = "Padawan";

// The game's edit boxes in creation order, input line and log; the stand-in adds its print box.
constexpr int kInputLineIndex = 0;
constexpr int kLogIndex = 1;
constexpr int kPrintBoxIndex = 2;

HWND editBox(HWND console, int index) {
  HWND box = nullptr;
  for (int i = 0; i <= index; ++i) box = FindWindowExA(console, box, "Edit", nullptr);
  return box;
}

// The digits before the tab that start a record, or nullopt when line doesn't start one.
std::optional<unsigned long long> timeOfRecord(const std::string& line) {
  const size_t tab = line.find('\t');
  if (tab == std::string::npos || tab == 0) return std::nullopt;
  for (size_t i = 0; i < tab; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(line[i]))) return std::nullopt;
  }
  return std::stoull(line.substr(0, tab));
}

// Enter as the stand-in's edit boxes take it: the line goes, as it does in the game.
void enterLine(HWND box, const std::string& line) {
  setTextOf(box, line);
  SendMessageA(box, WM_CHAR, '\r', 1);
}

// What the console's log shows of printed text: colour codes ("^" and a letter or digit) dropped.
std::string withoutColours(const std::string& text) {
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : '\0';
    if (text[i] == '^' && std::isalnum(next)) ++i;
    else shown += text[i];
  }
  return shown;
}

// Each record is "<ms>\t<command>\n"; a line break inside a command continues its record.
std::vector<ReceivedCommand> recordsIn(const std::string& path) {
  std::vector<ReceivedCommand> records;
  const std::string text = readFile(path).text;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) break;  // a line still being written
    const std::string line = text.substr(start, end - start);
    const std::optional<unsigned long long> ms = timeOfRecord(line);
    if (ms || records.empty()) {
      records.push_back({ms, ms ? line.substr(line.find('\t') + 1) : line});
    } else {
      records.back().text += "\n" + line;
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
  console.process_ = Process::start(builtStandinConsoleExe(), arguments, workingFolder);
  if (!console.process_.started()) return console;
  // Its own window, not one a test before left behind; shown once its edit boxes are all there.
  HWND found = nullptr;
  waitUntil([&] {
    for (HWND window : visibleTopLevelWindows(console.process_.id())) {
      if (classOf(window) == "JK2MP WinConsole" && editBox(window, kPrintBoxIndex) != nullptr) found = window;
    }
    return found != nullptr;
  });
  console.window_ = found;
  if (!console.window_) ADD_FAILURE() << "the stand-in console did not show its window";
  return console;
}

StandinConsole StandinConsole::start(const ScratchFolder& folder) {
  return start(folder.path, folder.file("console transcript.txt"));
}

void StandinConsole::print(const std::string& line) const {
  HWND box = editBox(window_, kPrintBoxIndex);
  ASSERT_NE(box, nullptr) << "the stand-in has no print box";
  enterLine(box, line);
}

void StandinConsole::type(const std::string& command) const {
  HWND box = editBox(window_, kInputLineIndex);
  ASSERT_NE(box, nullptr) << "the stand-in has no input line";
  enterLine(box, command);
}

std::string StandinConsole::log() const { return textOf(editBox(window_, kLogIndex)); }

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
  echo += withoutColours(command);
  return echo;
}

std::string StandinConsole::logAfterReply(const std::string& sayCommand) const {
  return echoLineOf(sayCommand) + "\r\n" + chatLineOf(sayCommand) + "\r\n";
}

std::string StandinConsole::chatLineOf(const std::string& sayCommand) const {
  return player_ + ": " + withoutColours(sayCommand.substr(sayCommand.find(' ') + 1));
}

}  // namespace orvanta::harness
