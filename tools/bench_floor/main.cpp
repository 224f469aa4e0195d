// The floor of the whole-process benchmark: a program that does nothing on its
// 10 ms timer but read the console log, found as the bridge finds it, with two
// messages sent directly: its length, then its text. Whatever the real program
// costs above this is its own.
//
// bench-floor [--seconds <n>] [--worker | --answer <line> <reply>]
//   --seconds <n>   stop after n seconds (default: run until ended) and print the
//                   ticks done and the characters read
//   --worker        send through the program's worker-thread messaging instead of
//                   calling SendMessageA directly, to price that hand-over
//   --answer        the least a program must do to answer a kill: each time the
//                   log read holds <line> once more, type <reply> into the input
//                   line (WM_SETTEXT, then Enter), so that kill to reply can be
//                   timed for the floor too

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "console/console_bridge.h"
#include "console/win32/window_messaging.h"

namespace {

constexpr UINT kTickMs = 10;

struct Floor {
  std::unique_ptr<orvanta::Win32WindowMessaging> worker;
  DWORD stopAfterMs = 0;
  DWORD started = 0;
  unsigned long long ticks = 0;
  unsigned long long charactersRead = 0;
  std::string answerTo;
  std::string reply;
  std::size_t scanned = 0;  // where in the log the next search for answerTo begins
};

Floor floorState;

HWND locateLog() {
  HWND frame = FindWindowA(orvanta::kConsoleClass, nullptr);
  if (!frame) return nullptr;
  HWND inputLine = FindWindowExA(frame, nullptr, orvanta::kEditClass, nullptr);
  return FindWindowExA(frame, inputLine, orvanta::kEditClass, nullptr);
}

void typeReply(HWND frame) {
  HWND inputLine = FindWindowExA(frame, nullptr, orvanta::kEditClass, nullptr);
  SendMessageA(inputLine, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(floorState.reply.c_str()));
  SendMessageA(inputLine, WM_CHAR, 13, 0);
}

// Every appearance of the line since the last search gets its reply; a log shorter
// than what was searched has begun afresh.
void answer(const std::string& log) {
  if (log.size() < floorState.scanned) floorState.scanned = 0;
  std::size_t next = floorState.scanned;
  for (std::size_t at = log.find(floorState.answerTo, next); at != std::string::npos;
       at = log.find(floorState.answerTo, next)) {
    typeReply(FindWindowA(orvanta::kConsoleClass, nullptr));
    next = at + 1;
  }
  const std::size_t partial = std::min(log.size(), floorState.answerTo.size() - 1);
  floorState.scanned = std::max(next, log.size() - partial);
}

std::size_t readDirectly() {
  HWND log = locateLog();
  const LRESULT length = SendMessageA(log, WM_GETTEXTLENGTH, 0, 0);
  std::string buffer(static_cast<std::size_t>(length) + 1, ' ');
  const LRESULT copied = SendMessageA(log, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
  if (!floorState.answerTo.empty() && log) {
    buffer.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
    answer(buffer);
  }
  return static_cast<std::size_t>(length);
}

std::size_t readThroughWorker(orvanta::Win32WindowMessaging& windows) {
  const orvanta::WindowHandle frame = windows.findWindow(orvanta::kConsoleClass, 0);
  const orvanta::WindowHandle log =
      windows.findChild(frame, windows.findChild(frame, 0, orvanta::kEditClass), orvanta::kEditClass);
  const std::optional<long> length = windows.getTextLength(log);
  if (!length || *length <= 0) return 0;
  const std::optional<std::string> text = windows.getText(log, static_cast<std::size_t>(*length) + 1);
  return text ? text->size() : 0;
}

void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD) {
  floorState.charactersRead += floorState.worker ? readThroughWorker(*floorState.worker) : readDirectly();
  ++floorState.ticks;
  if (floorState.stopAfterMs != 0 && GetTickCount() - floorState.started >= floorState.stopAfterMs) {
    PostQuitMessage(0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--worker") == 0) {
      floorState.worker = std::make_unique<orvanta::Win32WindowMessaging>();
    } else if (std::strcmp(argv[i], "--answer") == 0 && i + 2 < argc && argv[i + 1][0] != '\0') {
      floorState.answerTo = argv[++i];
      floorState.reply = argv[++i];
    } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      floorState.stopAfterMs = static_cast<DWORD>(std::strtoul(argv[++i], nullptr, 10) * 1000);
    } else {
      std::fprintf(stderr, "usage: bench-floor [--seconds <n>] [--worker | --answer <line> <reply>]\n");
      return 2;
    }
  }
  if (floorState.worker && !floorState.answerTo.empty()) {
    std::fprintf(stderr, "bench-floor: --answer reads directly, without the worker\n");
    return 2;
  }
  floorState.started = GetTickCount();
  SetTimer(nullptr, 0, kTickMs, onTick);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  std::printf("ticks %llu, characters read %llu\n", floorState.ticks, floorState.charactersRead);
  return 0;
}
