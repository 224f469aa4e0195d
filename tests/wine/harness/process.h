#pragma once
// Programs started by a test, and the clean-up of programs an earlier test left running.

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

// The running programs whose file name is exeName (case-insensitive), e.g. "orvanta.exe".
std::vector<DWORD> processesNamed(const std::string& exeName);
// Terminates all of them and waits until they are gone.
void stopAllNamed(const std::string& exeName);

}  // namespace orvanta::harness
