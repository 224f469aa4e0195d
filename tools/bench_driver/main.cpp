// The game's side of the whole-process benchmark: it prints lines into the
// stand-in console as the game would, and marks the stand-in's clock, so that the
// time from a printed line to the reply it gets can be read from the stand-in's
// transcript.
//
// bench-driver wait
//   returns once the console window is there (exit code 1 after 15 s without).
// bench-driver mark [--count <n>]
//   types the command "bench-mark" into the console's input line n times (5 by
//   default) and prints "mark <before> <after>" for each: the performance counter
//   in milliseconds just before and just after the Enter that makes the console
//   record it. The transcript records each on its own clock, so every mark bounds
//   the offset between the two clocks; several bound it tighter.
// bench-driver print --count <n> --gap-ms <ms> [--spread-ms <ms>] <line>
//   prints <line> n times through the console's print box, one every gap
//   milliseconds, the gap lengthened by 0 to spread-1 milliseconds in turn so that
//   the lines do not keep one phase against a 10 ms timer; prints "print <after>"
//   for each, the counter in milliseconds once the line is in the log.
//
// Exit codes: 0 done, 1 no console window, 2 bad arguments.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kConsoleClass = "JK2MP WinConsole";
constexpr DWORD kConsoleWaitMs = 15000;

struct ConsoleControls {
  HWND inputLine = nullptr;
  HWND printBox = nullptr;
};

// The stand-in's "edit" children in order: input line, log, print box.
bool findConsole(ConsoleControls& controls) {
  const DWORD started = GetTickCount();
  for (;;) {
    if (HWND frame = FindWindowA(kConsoleClass, nullptr)) {
      controls.inputLine = FindWindowExA(frame, nullptr, "edit", nullptr);
      HWND log = controls.inputLine ? FindWindowExA(frame, controls.inputLine, "edit", nullptr) : nullptr;
      controls.printBox = log ? FindWindowExA(frame, log, "edit", nullptr) : nullptr;
      if (controls.printBox) return true;
    }
    if (GetTickCount() - started > kConsoleWaitMs) return false;
    Sleep(20);
  }
}

double counterMs() {
  static const double ticksPerMs = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerMs;
}

// Both boxes take their text on Enter, as a player types it.
void setLine(HWND box, const std::string& text) {
  SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void pressEnter(HWND box) { SendMessageA(box, WM_CHAR, 13, 0); }

// Sleeps to a deadline on the counter; Sleep alone would add its lateness up.
void sleepUntil(double deadlineMs) {
  for (;;) {
    const double left = deadlineMs - counterMs();
    if (left <= 0) return;
    Sleep(left > 2 ? static_cast<DWORD>(left - 1) : 0);
  }
}

int usage() {
  std::fprintf(stderr,
               "usage: bench-driver wait\n"
               "       bench-driver mark [--count <n>]\n"
               "       bench-driver print --count <n> --gap-ms <ms> [--spread-ms <ms>] <line>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string mode = argv[1];
  unsigned long count = mode == "mark" ? 5 : 0;
  unsigned long gapMs = 0;
  unsigned long spreadMs = 1;
  std::string line;
  if (mode == "print") {
    for (int i = 2; i < argc; ++i) {
      const bool hasValue = i + 1 < argc;
      if (std::strcmp(argv[i], "--count") == 0 && hasValue) count = std::strtoul(argv[++i], nullptr, 10);
      else if (std::strcmp(argv[i], "--gap-ms") == 0 && hasValue) gapMs = std::strtoul(argv[++i], nullptr, 10);
      else if (std::strcmp(argv[i], "--spread-ms") == 0 && hasValue) spreadMs = std::strtoul(argv[++i], nullptr, 10);
      else if (line.empty() && i + 1 == argc) line = argv[i];
      else return usage();
    }
    if (count == 0 || line.empty() || spreadMs == 0) return usage();
  } else if (mode == "mark") {
    if (argc == 4 && std::strcmp(argv[2], "--count") == 0) count = std::strtoul(argv[3], nullptr, 10);
    else if (argc != 2) return usage();
    if (count == 0) return usage();
  } else if (mode != "wait" || argc != 2) {
    return usage();
  }

  ConsoleControls console;
  if (!findConsole(console)) {
    std::fprintf(stderr, "bench-driver: no console window\n");
    return 1;
  }

  if (mode == "wait") return 0;
  if (mode == "mark") {
    for (unsigned long i = 0; i < count; ++i) {
      if (i > 0) Sleep(20);
      setLine(console.inputLine, "bench-mark");
      const double before = counterMs();
      pressEnter(console.inputLine);
      const double after = counterMs();
      std::printf("mark %.3f %.3f\n", before, after);
    }
    return 0;
  }

  double due = counterMs();
  for (unsigned long i = 0; i < count; ++i) {
    sleepUntil(due);
    setLine(console.printBox, line);
    pressEnter(console.printBox);
    std::printf("print %.3f\n", counterMs());
    std::fflush(stdout);
    due += static_cast<double>(gapMs + (i * 7) % spreadMs);
  }
  return 0;
}
