#pragma once
// Programs started by a test. Each one, with whatever it starts in turn (the game that orvanta.exe launches),
// runs in one job object of the test process: the tests end exactly what they started and nothing else (never
// the player's own game or Orvanta, on a real desktop), and the system ends it all when the test process ends,
// however it ends.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace orvanta::harness {

// A started program. Stops it (by its handle) when it goes out of scope, unless it has already ended.
class Process {
 public:
  // Starts exe with the command line "<exe, quoted> <arguments>" (just the quoted exe when arguments is
  // empty) in workingFolder. Fails the current test and returns an empty Process when it can't.
  static Process start(const std::string& exe, const std::string& arguments, const std::string& workingFolder);

  Process() = default;
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  bool started() const { return handle_ != nullptr; }
  DWORD id() const { return id_; }
  bool running() const;
  // The exit code once the program has ended within timeoutMs; nullopt while it still runs.
  std::optional<DWORD> waitForExit(DWORD timeoutMs) const;
  // Terminates the program if it still runs and waits until it is gone.
  void stop();

 private:
  HANDLE handle_ = nullptr;
  DWORD id_ = 0;
};

// The programs started by the tests, or by those, that still run and whose file name is exeName
// (case-insensitive), e.g. "jk2mp.exe".
std::vector<DWORD> startedProgramsNamed(const std::string& exeName);
// Ends every program the tests started, or those started, that still runs, and waits until they are gone;
// an earlier test may have left one holding the single-instance mutex.
void endStartedPrograms();

}  // namespace orvanta::harness
