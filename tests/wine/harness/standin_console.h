#pragma once
// The stand-in game console started beside the program for a test, driven as the game and its player drive it:
// lines printed into its log as the game prints them, commands typed into its input line, the log selected and
// cleared by hand, the game stalling, and the commands it received, read from its transcript.

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "harness/process.h"
#include "harness/scratch_folder.h"

namespace orvanta::harness {

// One record of the transcript.
struct ReceivedCommand {
  std::optional<unsigned long long> ms;  // since the console started; nullopt for text before the first record
  std::string text;
};

// How the stand-in plays the game and its server, beyond printing and answering.
struct StandinModes {
  bool race = false;          // another player's chat line after every message from outside to its input line or log
  bool floodProtect = false;  // the server ignores a command read within a second of the command before it
  bool unlimitedLog = false;  // the log holds any length and never starts afresh, unlike the game's
  // The server's timing; unset, the stand-in's own: frames of 50 ms, delays of 0 to 60 ms each way, a fixed seed.
  std::optional<unsigned> serverFrameMs = std::nullopt;  // its clock moves in frames of this length
  std::optional<unsigned> delayMaxMs = std::nullopt;     // the network's delay each way is drawn from 0 to this
  std::optional<unsigned> seed = std::nullopt;           // the same seed and timings give the same delays
};

class StandinConsole {
 public:
  // Starts the stand-in in workingFolder, recording into transcriptPath (and the chat the server accepted beside
  // it) and speaking as player (the stand-in's default when empty), and waits for its window. Fails the current
  // test when it doesn't come up; window() is then nullptr.
  static StandinConsole start(const std::string& workingFolder, const std::string& transcriptPath,
                              const std::string& player = "", StandinModes modes = {});
  // In folder, recording into a transcript there.
  static StandinConsole start(const ScratchFolder& folder);

  HWND window() const { return window_; }
  // For closing it from outside and waiting until it is gone.
  Process& process() { return process_; }

  // Prints a line into the console log, as the game does with its own output.
  void print(const std::string& line) const;
  // Types a command into the input line and presses Enter, as the player does.
  void type(const std::string& command) const;
  // Keys as the keyboard gives them to the input line, one posted WM_CHAR each, taken by the console's thread in
  // turn with any program's messages; "\r" is Enter.
  void pressKeys(const std::string& keys) const;
  // The console log as it shows now.
  std::string log() const;
  // Selects the log from start to end (as EM_SETSEL takes them: start == end puts the caret there, end -1 is the
  // end of the log) on the console's own thread, as the user's mouse does: no message from outside reaches the
  // log, so nothing races it. The next print replaces the selection.
  void selectInLog(int start, int end) const;
  // The log's selection as EM_GETSEL gives it, a message from outside to the log; start == end: the caret.
  std::pair<DWORD, DWORD> logSelection() const;
  // Clicks the console's Clear button, which empties the log; the count of printed characters that makes the log
  // start afresh goes on.
  void clear() const;
  // When the next Enter from another thread or process reaches the input line, the console's window thread
  // sleeps ms, as a game busy with its frame, and then takes the line as usual. Once only.
  void stallAtNextEnter(unsigned ms) const;

  // Every command received so far, in order, with its time and exactly as it arrived.
  std::vector<ReceivedCommand> received() const;
  // The same without the times.
  std::vector<std::string> commands() const;
  // Waits until at least count commands have arrived; false when they haven't after the timeout.
  bool waitForCommands(size_t count, DWORD timeoutMs = 30000) const;
  // Waits until more than `known` commands have arrived and returns them all; after the timeout, what there is.
  std::vector<std::string> commandsBeyond(size_t known, DWORD timeoutMs = 30000) const;

  // The "say" commands whose chat line the server sent back, in order, with the time their line arrived.
  std::vector<ReceivedCommand> accepted() const;

  // The console's echo of a command it ran: "]" and the command as the log shows it.
  static std::string echoLineOf(const std::string& command);
  // The line the console prints when the chat of a "say <text>" command comes back from the server, which keeps
  // only the first 150 characters of the text.
  std::string chatLineOf(const std::string& sayCommand) const;

 private:
  Process process_;
  std::string transcript_;
  std::string accepted_;
  std::string player_;
  HWND window_ = nullptr;
};

}  // namespace orvanta::harness
