#include "harness/standin_console.h"

#include <gtest/gtest.h>

#include <cctype>

#include "harness/window_driver.h"

namespace orvanta::harness {

namespace {

// The stand-in's edit boxes in creation order: input line, log, print box.
constexpr int kLogIndex = 1;
constexpr int kPrintBoxIndex = 2;

HWND editBox(HWND console, int index) {
  HWND box = nullptr;
  for (int i = 0; i <= index; ++i) box = FindWindowExA(console, box, "Edit", nullptr);
  return box;
}

bool startsWithTime(const std::string& line) {
  const size_t tab = line.find('\t');
  if (tab == std::string::npos || tab == 0) return false;
  for (size_t i = 0; i < tab; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(line[i]))) return false;
  }
  return true;
}

}  // namespace

StandinConsole StandinConsole::start(const ScratchFolder& folder) {
  StandinConsole console;
  console.transcript_ = folder.file("console transcript.txt");
  console.process_ =
      Process::start(builtStandinConsoleExe(), "--transcript \"" + console.transcript_ + "\"", folder.path);
  if (!console.process_.started()) return console;
  waitUntil([&] {
    for (HWND window : visibleTopLevelWindows(console.process_.id())) {
      if (classOf(window) == "JK2MP WinConsole") console.window_ = window;
    }
    return console.window_ != nullptr;
  });
  if (!console.window_) ADD_FAILURE() << "the stand-in console did not show its window";
  return console;
}

std::vector<std::string> StandinConsole::commands() const {
  // Each record is "<ms>\t<command>\n"; a line break inside a command continues its record.
  std::vector<std::string> commands;
  const std::string text = readFile(transcript_).text;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (startsWithTime(line) || commands.empty()) {
      commands.push_back(line.substr(line.find('\t') + 1));
    } else {
      commands.back() += "\n" + line;
    }
    start = end + 1;
  }
  return commands;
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

void StandinConsole::print(const std::string& line) const {
  HWND box = editBox(window_, kPrintBoxIndex);
  ASSERT_NE(box, nullptr) << "the stand-in has no print box";
  setTextOf(box, line);
  // The print box takes its line on Enter, as its own keyboard handling does.
  SendMessageA(box, WM_CHAR, '\r', 1);
}

std::string StandinConsole::log() const { return textOf(editBox(window_, kLogIndex)); }

}  // namespace orvanta::harness
