#include "app/win32/process_host.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/game_launch.h"
#include "app/win32/program_folder.h"

namespace orvanta {

namespace {

// Named after the program, in the user's own session, so that other users on
// the same machine each get their own copy.
const char kInstanceName[] = "Local\\Orvanta.SingleInstance";

// A missing or broken game must not bring up a system error box: the launch
// simply fails. Only this thread's mode changes, and only for the call.
class QuietErrors {
 public:
  QuietErrors() { SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previous_); }
  ~QuietErrors() { SetThreadErrorMode(previous_, nullptr); }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  DWORD previous_ = 0;
};

}  // namespace

Win32ProcessHost::Win32ProcessHost() : Win32ProcessHost(programFolder(), kInstanceName) {}

Win32ProcessHost::Win32ProcessHost(std::string gameFolder, std::string instanceName)
    : gameFolder_(std::move(gameFolder)), instanceName_(std::move(instanceName)) {}

Win32ProcessHost::~Win32ProcessHost() {
  if (instanceMutex_ != nullptr) CloseHandle(instanceMutex_);
}

std::string Win32ProcessHost::argumentText() { return argumentTextOf(GetCommandLineA()); }

bool Win32ProcessHost::launchGame(const std::string& argumentText) {
  const std::string game = gamePathIn(gameFolder_);
  const std::string commandLine = gameCommandLine(game, argumentText);
  // CreateProcessA may write into the command line it is given.
  std::vector<char> writableCommandLine(commandLine.begin(), commandLine.end());
  writableCommandLine.push_back('\0');

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWMINIMIZED;
  PROCESS_INFORMATION process{};

  const std::string workingFolder = gameWorkingFolder(gameFolder_);
  QuietErrors quiet;
  // The game gets the system's default error mode, not this program's.
  if (!CreateProcessA(game.c_str(), writableCommandLine.data(), nullptr, nullptr, FALSE, CREATE_DEFAULT_ERROR_MODE,
                      nullptr, workingFolder.c_str(), &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool Win32ProcessHost::anotherCopyRunning() {
  if (!anotherCopy_) {
    // The mutex is held until the process ends; its existence is the answer.
    // A mutex of that name that this user may not open is held by a copy too.
    instanceMutex_ = CreateMutexA(nullptr, FALSE, instanceName_.c_str());
    const DWORD error = GetLastError();
    anotherCopy_ = instanceMutex_ != nullptr ? error == ERROR_ALREADY_EXISTS : error == ERROR_ACCESS_DENIED;
  }
  return *anotherCopy_;
}

void Win32ProcessHost::endNow() { ExitProcess(0); }

}  // namespace orvanta
