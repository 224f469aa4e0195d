// The game's side of the whole-process benchmark: it prints lines into the
// stand-in console as the game would, and times the replies they get. It also
// prices, on its own window, what one text change of a multi-line box costs,
// since the program's own boxes change with every new console line.
//
// bench-driver wait
//   returns once the console window is there (exit code 1 after 15 s without).
// bench-driver print --count <n> --gap-ms <ms> [--spread-ms <ms>] [--reply <transcript>] <line>
//   prints <line> n times through the console's print box, one every gap
//   milliseconds, the gap lengthened by 0 to spread-1 milliseconds in turn so that
//   the lines keep no fixed phase against a 10 ms timer, and prints
//   "print <at>" for each: the performance counter in milliseconds once the line
//   is in the log. With --reply it watches the stand-in's transcript (which the
//   console writes as each command arrives) for "say " commands meanwhile and
//   takes them, in order, as the replies to the lines, oldest unanswered first, so
//   that a program that holds replies back in a queue is timed with the wait
//   included; after the last line it waits up to 5 s more for the replies still
//   due. Each line's output then ends in " reply <at>" (or " reply none"), all of
//   them printed at the end.
// bench-driver mark [--count <n>]
//   types the command "bench-mark" into the console's input line n times (5 by
//   default) and prints "mark <before> <after>" for each: the counter just before
//   and just after the Enter that makes the console record it. As the transcript
//   gives each mark on the console's own clock, the marks bound the offset
//   between the two clocks, and marks taken before and after a run show whether
//   the clocks keep step.
// bench-driver huge-line --bytes <n> --piece-bytes <n> --give-up-ms <ms> --probe-class <class>
//                         --reply <transcript> <line>
//   prints one line of n bytes of chat text without a line end, in prints of
//   piece-bytes each (a backslash at the end of the print box leaves the console's
//   line unended), then a line break and <line>, and waits up to give-up ms after
//   that for the next "say " command in the transcript. Meanwhile a thread of its
//   own sends WM_NULL to the top-level window of that class, one probe after the
//   other, 20 ms apart. Prints "huge bytes <n> prints <n> print-ms <ms> reply-ms
//   <ms or none> probes <n> longest-unanswered-ms <ms> open-ms <ms>": how long the
//   prints took, the reply's time after <line> was printed, the probes answered,
//   the longest stretch from a probe's send to its answer, and how long the probe
//   still unanswered at the end had been waiting (0 when none was).
// bench-driver edit-cost [--count <n>]
//   no console needed: on a visible window of its own it changes a read-only
//   multi-line box n times (100 by default), one change every 5 ms with the
//   window's messages (painting included) handled after each, and prints
//   "edit <box> <change> cpu <ms> wall <ms>" per kind: the process CPU time and
//   the time inside the change, each per change. Boxes: "scrollbar" (a vertical
//   scroll bar, as the program's log boxes have), "plain" (none), "hidden" (the
//   scroll bar box on a hidden window). Changes: "set" (WM_SETTEXT of one line),
//   "append" (one line added at the end with EM_SETSEL and EM_REPLACESEL).
//
// Exit codes: 0 done, 1 no console window or no transcript, 2 bad arguments.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "test_support/game_console.h"
#include "test_support/transcript_record.h"
#include "test_support/waiting.h"

namespace {

using namespace orvanta::test_support;

constexpr DWORD kConsoleWaitMs = 15000;

struct ConsoleControls {
  HWND inputLine = nullptr;
  HWND printBox = nullptr;
};

// The stand-in's console, once it has all its boxes.
bool findConsole(ConsoleControls& controls) {
  return waitUntil(
      [&] {
        const HWND console = FindWindowA(kConsoleWindowClass, nullptr);
        controls.inputLine = consoleBox(console, ConsoleBox::InputLine);
        controls.printBox = consoleBox(console, ConsoleBox::PrintBox);
        return controls.printBox != nullptr;
      },
      kConsoleWaitMs);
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

// Sleeps to a deadline on the counter; Sleep alone would add its lateness up.
void sleepUntil(double deadlineMs) {
  for (;;) {
    const double left = deadlineMs - counterMs();
    if (left <= 0) return;
    Sleep(left > 2 ? static_cast<DWORD>(left - 1) : 0);
  }
}

// The transcript as the console appends to it.
class TranscriptTail {
 public:
  explicit TranscriptTail(const std::string& path)
      : file_(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~TranscriptTail() {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  }
  TranscriptTail(const TranscriptTail&) = delete;
  TranscriptTail& operator=(const TranscriptTail&) = delete;

  bool isOpen() const { return file_ != INVALID_HANDLE_VALUE; }

  // Everything written so far counts as seen.
  void skipToEnd() {
    while (nextLine()) {
    }
  }

  // Reads on until a command that begins with `prefix` arrives or the counter
  // passes the deadline; the counter when it was seen. Spins, so that the time
  // seen is the time the console wrote it.
  std::optional<double> awaitCommand(const std::string& prefix, double deadlineMs) {
    for (;;) {
      while (std::optional<std::string> line = nextLine()) {
        const std::optional<RecordStart> record = recordStart(*line);
        if (record && record->command.starts_with(prefix)) return counterMs();
      }
      if (counterMs() >= deadlineMs) return std::nullopt;
      Sleep(0);
    }
  }

 private:
  std::optional<std::string> nextLine() {
    for (;;) {
      const std::size_t end = pending_.find('\n');
      if (end != std::string::npos) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return line;
      }
      char chunk[4096];
      DWORD read = 0;
      if (!ReadFile(file_, chunk, sizeof chunk, &read, nullptr) || read == 0) return std::nullopt;
      pending_.append(chunk, read);
    }
  }

  HANDLE file_;
  std::string pending_;
};

// ---- whether a window keeps answering while its console holds a huge line ----

// Probes a window from a thread of its own, so that a probe the window leaves
// unanswered never holds up the caller. SendMessageTimeoutA's timeout is not
// honoured under Wine, and a probe that fails returns at once where it is: a
// stretch runs from the send of the first probe not answered to the next answer.
class WindowProbe {
 public:
  struct Result {
    unsigned long answered = 0;
    double longestMs = 0;
    double openMs = 0;
  };

  explicit WindowProbe(HWND window) : state_(std::make_shared<State>()) { state_->window = window; }

  // The thread shares the state, as it may still be inside a send when the probe
  // is gone: the process ends it on exit.
  bool start() {
    auto* shared = new std::shared_ptr<State>(state_);
    HANDLE thread = CreateThread(nullptr, 0, run, shared, 0, nullptr);
    if (!thread) {
      delete shared;
      return false;
    }
    CloseHandle(thread);
    return true;
  }

  Result stop() {
    const std::lock_guard<std::mutex> hold(state_->lock);
    state_->stopping = true;
    Result result = state_->result;
    if (state_->unansweredSinceMs >= 0) result.openMs = counterMs() - state_->unansweredSinceMs;
    return result;
  }

 private:
  static constexpr UINT kTimeoutMs = 1000;
  static constexpr DWORD kGapMs = 20;

  struct State {
    HWND window = nullptr;
    std::mutex lock;
    bool stopping = false;
    double unansweredSinceMs = -1;
    Result result;
  };

  static DWORD WINAPI run(void* shared) {
    const std::unique_ptr<std::shared_ptr<State>> owned(static_cast<std::shared_ptr<State>*>(shared));
    State& state = **owned;
    for (;;) {
      {
        const std::lock_guard<std::mutex> hold(state.lock);
        if (state.stopping) return 0;
        if (state.unansweredSinceMs < 0) state.unansweredSinceMs = counterMs();
      }
      DWORD_PTR ignored = 0;
      const bool answered = SendMessageTimeoutA(state.window, WM_NULL, 0, 0, SMTO_NORMAL, kTimeoutMs, &ignored) != 0;
      {
        const std::lock_guard<std::mutex> hold(state.lock);
        if (answered && !state.stopping) {
          ++state.result.answered;
          state.result.longestMs = std::max(state.result.longestMs, counterMs() - state.unansweredSinceMs);
          state.unansweredSinceMs = -1;
        }
      }
      Sleep(kGapMs);
    }
  }

  std::shared_ptr<State> state_;
};

HWND findTopLevel(const std::string& className) {
  HWND window = nullptr;
  waitUntil([&] { return (window = FindWindowA(className.c_str(), nullptr)) != nullptr; }, kConsoleWaitMs);
  return window;
}

// Chat text without a line break, as a game might print it with its line end still to come.
std::string unendedPiece(std::size_t bytes) {
  static const std::string words = "the talk about the bridge duel goes on and on ";
  std::string piece;
  piece.reserve(bytes + 1);
  while (piece.size() < bytes) piece.append(words, 0, std::min(words.size(), bytes - piece.size()));
  return piece + "\\";
}

// ---- the cost of a text change in a multi-line box ----

double processCpuMs() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  const auto ms = [](const FILETIME& time) {
    return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) /
           1e4;
  };
  return ms(kernel) + ms(user);
}

void handleMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

struct EditCost {
  double cpuMs;
  double wallMs;
};

EditCost measureChanges(HWND box, bool append, unsigned long count) {
  SetWindowTextA(box, "");
  handleMessages();
  double inside = 0;
  const double cpuBefore = processCpuMs();
  for (unsigned long i = 0; i < count; ++i) {
    char line[96];
    std::snprintf(line, sizeof line, "Gorrin Vale: line %05lu of the talk about the bridge duel%s", i,
                  append ? "\r\n" : "");
    const double before = counterMs();
    if (append) {
      const int end = GetWindowTextLengthA(box);
      SendMessageA(box, EM_SETSEL, static_cast<WPARAM>(end), end);
      SendMessageA(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line));
    } else {
      SetWindowTextA(box, line);
    }
    inside += counterMs() - before;
    handleMessages();
    Sleep(5);
  }
  return {(processCpuMs() - cpuBefore) / static_cast<double>(count), inside / static_cast<double>(count)};
}

int editCost(unsigned long count) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = "Orvanta.BenchEditCost";
  RegisterClassA(&windowClass);
  const auto makeWindow = [&] {
    return CreateWindowExA(0, windowClass.lpszClassName, "edit cost", WS_OVERLAPPED | WS_CAPTION, 0, 0, 860, 440,
                           nullptr, nullptr, windowClass.hInstance, nullptr);
  };
  // About the size of the program's current-line box, in its styles.
  const auto makeBox = [&](HWND parent, bool scrollBar) {
    const DWORD style = WS_CHILD | WS_VISIBLE | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY |
                        (scrollBar ? WS_VSCROLL : 0);
    HWND box = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "", style, 10, 10, 817, 380, parent, nullptr,
                               windowClass.hInstance, nullptr);
    SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    SendMessageA(box, EM_SETLIMITTEXT, 0, 0);
    return box;
  };
  struct Variant {
    const char* name;
    bool scrollBar;
    bool visible;
  };
  for (const Variant& variant : {Variant{"scrollbar", true, true}, Variant{"plain", false, true},
                                 Variant{"hidden", true, false}}) {
    HWND window = makeWindow();
    HWND box = makeBox(window, variant.scrollBar);
    if (variant.visible) {
      ShowWindow(window, SW_SHOWNOACTIVATE);
      UpdateWindow(window);
    }
    for (const bool append : {false, true}) {
      const EditCost cost = measureChanges(box, append, count);
      std::printf("edit %s %s cpu %.2f wall %.2f\n", variant.name, append ? "append" : "set", cost.cpuMs,
                  cost.wallMs);
      std::fflush(stdout);
    }
    DestroyWindow(window);
  }
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: bench-driver wait\n"
               "       bench-driver print --count <n> --gap-ms <ms> [--spread-ms <ms>] [--reply <transcript>] <line>\n"
               "       bench-driver mark [--count <n>]\n"
               "       bench-driver huge-line --bytes <n> --piece-bytes <n> --give-up-ms <ms> --probe-class <class>\n"
               "                              --reply <transcript> <line>\n"
               "       bench-driver edit-cost [--count <n>]\n");
  return 2;
}

struct Arguments {
  std::string mode;
  unsigned long count = 0;
  unsigned long gapMs = 0;
  unsigned long spreadMs = 1;
  std::string transcript;
  std::string line;
  unsigned long bytes = 0;
  unsigned long pieceBytes = 0;
  unsigned long giveUpMs = 0;
  std::string probeClass;
};

bool parse(int argc, char** argv, Arguments& args) {
  if (argc < 2) return false;
  args.mode = argv[1];
  if (args.mode == "mark") args.count = 5;
  if (args.mode == "edit-cost") args.count = 100;
  const bool huge = args.mode == "huge-line";
  const bool printsLines = args.mode == "print" || huge;
  for (int i = 2; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    const char* option = argv[i];
    if (std::strcmp(option, "--count") == 0 && hasValue) {
      args.count = std::strtoul(argv[++i], nullptr, 10);
    } else if (args.mode == "print" && std::strcmp(option, "--gap-ms") == 0 && hasValue) {
      args.gapMs = std::strtoul(argv[++i], nullptr, 10);
    } else if (args.mode == "print" && std::strcmp(option, "--spread-ms") == 0 && hasValue) {
      args.spreadMs = std::strtoul(argv[++i], nullptr, 10);
    } else if (printsLines && std::strcmp(option, "--reply") == 0 && hasValue) {
      args.transcript = argv[++i];
    } else if (huge && std::strcmp(option, "--bytes") == 0 && hasValue) {
      args.bytes = std::strtoul(argv[++i], nullptr, 10);
    } else if (huge && std::strcmp(option, "--piece-bytes") == 0 && hasValue) {
      args.pieceBytes = std::strtoul(argv[++i], nullptr, 10);
    } else if (huge && std::strcmp(option, "--give-up-ms") == 0 && hasValue) {
      args.giveUpMs = std::strtoul(argv[++i], nullptr, 10);
    } else if (huge && std::strcmp(option, "--probe-class") == 0 && hasValue) {
      args.probeClass = argv[++i];
    } else if (printsLines && args.line.empty() && i + 1 == argc) {
      args.line = option;
    } else {
      return false;
    }
  }
  if (args.mode == "wait") return argc == 2;
  if (args.mode == "mark" || args.mode == "edit-cost") return args.count > 0;
  if (huge) {
    return args.bytes > 0 && args.pieceBytes > 0 && args.giveUpMs > 0 && !args.probeClass.empty() &&
           !args.transcript.empty() && !args.line.empty();
  }
  return args.mode == "print" && args.count > 0 && args.spreadMs > 0 && !args.line.empty();
}

void mark(const ConsoleControls& console, unsigned long count) {
  for (unsigned long i = 0; i < count; ++i) {
    if (i > 0) Sleep(20);
    SendMessageA(console.inputLine, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("bench-mark"));
    const double before = counterMs();
    pressEnter(console.inputLine);
    const double after = counterMs();
    std::printf("mark %.3f %.3f\n", before, after);
  }
}

// The transcript from its current end on, or none when there is no such file.
bool openTranscript(const std::string& path, std::optional<TranscriptTail>& transcript) {
  transcript.emplace(path);
  if (!transcript->isOpen()) {
    std::fprintf(stderr, "bench-driver: cannot read %s\n", path.c_str());
    return false;
  }
  transcript->skipToEnd();
  return true;
}

constexpr double kLastRepliesWaitMs = 5000;

int print(const ConsoleControls& console, const Arguments& args) {
  std::optional<TranscriptTail> transcript;
  if (!args.transcript.empty() && !openTranscript(args.transcript, transcript)) return 1;
  std::vector<double> printedAt;
  std::vector<double> repliedAt;
  // Replies seen before the deadline go to the oldest lines still unanswered; one with no line waiting is not
  // a reply to any of them.
  const auto takeReplies = [&](double deadlineMs) {
    while (const std::optional<double> reply = transcript->awaitCommand("say ", deadlineMs)) {
      if (repliedAt.size() < printedAt.size()) repliedAt.push_back(*reply);
    }
  };
  double due = counterMs();
  for (unsigned long i = 0; i < args.count; ++i) {
    if (transcript) takeReplies(due);
    sleepUntil(due);
    due += static_cast<double>(args.gapMs + (i * 7) % args.spreadMs);
    enterLine(console.printBox, args.line);
    printedAt.push_back(counterMs());
    if (!transcript) {
      std::printf("print %.3f\n", printedAt.back());
      std::fflush(stdout);
    }
  }
  if (!transcript) return 0;
  const double lastWait = counterMs() + kLastRepliesWaitMs;
  while (repliedAt.size() < printedAt.size()) {
    const std::optional<double> reply = transcript->awaitCommand("say ", lastWait);
    if (!reply) break;
    repliedAt.push_back(*reply);
  }
  for (std::size_t i = 0; i < printedAt.size(); ++i) {
    if (i < repliedAt.size()) {
      std::printf("print %.3f reply %.3f\n", printedAt[i], repliedAt[i]);
    } else {
      std::printf("print %.3f reply none\n", printedAt[i]);
    }
  }
  return 0;
}

int hugeLine(const ConsoleControls& console, const Arguments& args) {
  std::optional<TranscriptTail> transcript;
  if (!openTranscript(args.transcript, transcript)) return 1;
  const HWND window = findTopLevel(args.probeClass);
  if (!window) {
    std::fprintf(stderr, "bench-driver: no window of class %s\n", args.probeClass.c_str());
    return 1;
  }
  WindowProbe probe(window);
  if (!probe.start()) return 1;
  const double started = counterMs();
  unsigned long prints = 0;
  for (unsigned long printed = 0; printed < args.bytes; printed += args.pieceBytes, ++prints) {
    enterLine(console.printBox, unendedPiece(std::min(args.pieceBytes, args.bytes - printed)));
  }
  const double printMs = counterMs() - started;
  enterLine(console.printBox, "\\n" + args.line);
  const double lineAt = counterMs();
  const std::optional<double> reply =
      transcript->awaitCommand("say ", lineAt + static_cast<double>(args.giveUpMs));
  const WindowProbe::Result probed = probe.stop();
  std::printf("huge bytes %lu prints %lu print-ms %.1f reply-ms ", args.bytes, prints, printMs);
  if (reply) {
    std::printf("%.1f", *reply - lineAt);
  } else {
    std::printf("none");
  }
  std::printf(" probes %lu longest-unanswered-ms %.1f open-ms %.1f\n", probed.answered, probed.longestMs,
              probed.openMs);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!parse(argc, argv, args)) return usage();
  if (args.mode == "edit-cost") return editCost(args.count);
  ConsoleControls console;
  if (!findConsole(console)) {
    std::fprintf(stderr, "bench-driver: no console window\n");
    return 1;
  }
  if (args.mode == "mark") mark(console, args.count);
  if (args.mode == "print") return print(console, args);
  if (args.mode == "huge-line") return hugeLine(console, args);
  return 0;
}
