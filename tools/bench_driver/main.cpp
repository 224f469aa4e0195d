// The game's side of the whole-process benchmark: it prints lines into the
// stand-in console as the game would, and times the replies they get.
//
// bench-driver wait
//   returns once the console window is there (exit code 1 after 15 s without).
// bench-driver print --count <n> --gap-ms <ms> [--spread-ms <ms>] [--reply <transcript>]
//                    [--user-command <command> --user-lead-ms <ms>] <line>
//   prints <line> n times through the console's print box, one every gap
//   milliseconds (the first one gap after the start), the gap lengthened by 0 to spread-1 milliseconds in turn so that
//   the lines keep no fixed phase against a 10 ms timer, and prints
//   "print <at>" for each: the performance counter in milliseconds once the line
//   is in the log. With --user-command it first types that command into the
//   console's input line, as the player does, lead milliseconds before each line.
//   With --reply it watches the stand-in's transcript (which the
//   console writes as each command arrives) for "say " commands meanwhile, the
//   user's command left out, and takes them, in order, as the replies to the
//   lines, oldest unanswered first, so that a program that holds replies back in
//   a queue is timed with the wait included; after the last line it waits up to
//   5 s more for the replies still due. Each line's output then ends in
//   " reply <at>" (or " reply none"), all of them printed at the end.
// bench-driver huge-line --bytes <n> --piece-bytes <n> --give-up-ms <ms> --probe-title <caption>
//                         --reply <transcript> <line>
//   prints one line of n bytes of chat text without a line end, in prints of
//   piece-bytes each (a backslash at the end of the print box leaves the console's
//   line unended), then a line break and <line>, and waits up to give-up ms after
//   that for the next "say " command in the transcript. Meanwhile a thread of its
//   own sends WM_NULL to the top-level window of that caption, one probe after the
//   other, 20 ms apart. Prints "huge bytes <n> prints <n> print-ms <ms> reply-ms
//   <ms or none> probes <n> longest-unanswered-ms <ms> open-ms <ms>": how long the
//   prints took, the reply's time after <line> was printed, the probes answered,
//   the longest stretch from a probe's send to its answer, and how long the probe
//   still unanswered at the end had been waiting (0 when none was).
// bench-driver journal-append ...
//   times appends to the journal's real file, without a console (journal_append.h).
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

#include "bench_driver/journal_append.h"
#include "test_support/game_console.h"
#include "test_support/performance_counter.h"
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

  // Reads on until a command that begins with `prefix` and is not `except`
  // arrives or the counter passes the deadline; the counter when it was seen.
  // Spins, so that the time seen is the time the console wrote it.
  std::optional<double> awaitCommand(const std::string& prefix, double deadlineMs, const std::string& except = {}) {
    for (;;) {
      while (std::optional<std::string> line = nextLine()) {
        const std::optional<RecordStart> record = recordStart(*line);
        if (record && record->command.starts_with(prefix) && record->command != except) return counterMs();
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

HWND findTopLevel(const std::string& caption) {
  HWND window = nullptr;
  waitUntil([&] { return (window = FindWindowA(nullptr, caption.c_str())) != nullptr; }, kConsoleWaitMs);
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

int usage() {
  std::fprintf(stderr,
               "usage: bench-driver wait\n"
               "       bench-driver print --count <n> --gap-ms <ms> [--spread-ms <ms>] [--reply <transcript>]\n"
               "                          [--user-command <command> --user-lead-ms <ms>] <line>\n"
               "       bench-driver huge-line --bytes <n> --piece-bytes <n> --give-up-ms <ms> --probe-title <caption>\n"
               "                              --reply <transcript> <line>\n"
               "       bench-driver journal-append --rows <n> --appends <n> [--gap-ms <ms>] [--floor] <path>\n");
  return 2;
}

struct Arguments {
  std::string mode;
  unsigned long count = 0;
  unsigned long gapMs = 0;
  unsigned long spreadMs = 1;
  std::string transcript;
  std::string userCommand;
  unsigned long userLeadMs = 0;
  std::string line;
  unsigned long bytes = 0;
  unsigned long pieceBytes = 0;
  unsigned long giveUpMs = 0;
  std::string probeTitle;
};

bool parse(int argc, char** argv, Arguments& args) {
  if (argc < 2) return false;
  args.mode = argv[1];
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
    } else if (args.mode == "print" && std::strcmp(option, "--user-command") == 0 && hasValue) {
      args.userCommand = argv[++i];
    } else if (args.mode == "print" && std::strcmp(option, "--user-lead-ms") == 0 && hasValue) {
      args.userLeadMs = std::strtoul(argv[++i], nullptr, 10);
    } else if (printsLines && std::strcmp(option, "--reply") == 0 && hasValue) {
      args.transcript = argv[++i];
    } else if (huge && std::strcmp(option, "--bytes") == 0 && hasValue) {
      args.bytes = std::strtoul(argv[++i], nullptr, 10);
    } else if (huge && std::strcmp(option, "--piece-bytes") == 0 && hasValue) {
      args.pieceBytes = std::strtoul(argv[++i], nullptr, 10);
    } else if (huge && std::strcmp(option, "--give-up-ms") == 0 && hasValue) {
      args.giveUpMs = std::strtoul(argv[++i], nullptr, 10);
    } else if (huge && std::strcmp(option, "--probe-title") == 0 && hasValue) {
      args.probeTitle = argv[++i];
    } else if (printsLines && args.line.empty() && i + 1 == argc) {
      args.line = option;
    } else {
      return false;
    }
  }
  if (args.mode == "wait") return argc == 2;
  if (huge) {
    return args.bytes > 0 && args.pieceBytes > 0 && args.giveUpMs > 0 && !args.probeTitle.empty() &&
           !args.transcript.empty() && !args.line.empty();
  }
  return args.mode == "print" && args.count > 0 && args.spreadMs > 0 && !args.line.empty() &&
         args.userCommand.empty() == (args.userLeadMs == 0) && args.userLeadMs < args.gapMs;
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
  // a reply to any of them. With untilAllAnswered it stops as soon as every line printed has its reply.
  const auto takeReplies = [&](double deadlineMs, bool untilAllAnswered) {
    while (!(untilAllAnswered && repliedAt.size() >= printedAt.size())) {
      const std::optional<double> reply = transcript->awaitCommand("say ", deadlineMs, args.userCommand);
      if (!reply) return;
      if (repliedAt.size() < printedAt.size()) repliedAt.push_back(*reply);
    }
  };
  // The first line one gap after the start too: the program, started just before, is watching by then, and what
  // the console held before it watched is history to it.
  double due = counterMs() + static_cast<double>(args.gapMs);
  for (unsigned long i = 0; i < args.count; ++i) {
    if (!args.userCommand.empty()) {
      const double typeAt = due - static_cast<double>(args.userLeadMs);
      if (transcript) takeReplies(typeAt, false);
      sleepUntil(typeAt);
      enterLine(console.inputLine, args.userCommand);
    }
    if (transcript) takeReplies(due, false);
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
  takeReplies(counterMs() + kLastRepliesWaitMs, true);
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
  const HWND window = findTopLevel(args.probeTitle);
  if (!window) {
    std::fprintf(stderr, "bench-driver: no window with the caption %s\n", args.probeTitle.c_str());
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
  if (argc >= 2 && std::strcmp(argv[1], "journal-append") == 0) {
    return orvanta::bench::journalAppend(argc - 1, argv + 1);
  }
  Arguments args;
  if (!parse(argc, argv, args)) return usage();
  ConsoleControls console;
  if (!findConsole(console)) {
    std::fprintf(stderr, "bench-driver: no console window\n");
    return 1;
  }
  if (args.mode == "print") return print(console, args);
  if (args.mode == "huge-line") return hugeLine(console, args);
  return 0;
}
