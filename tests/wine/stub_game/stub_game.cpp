// Stands in for the game in launch tests: writes down how it was started, then exits.
//
// The record goes to the file named by ORVANTA_STUB_RECORD, else to
// jk2mp-launch.txt beside this exe, one "name: value" line each:
//   command-line, show-window, flags, working-directory, process-id,
//   thread-id, released.
// With ORVANTA_STUB_HOLD naming an event, the stub first waits (at most 20 s)
// for it; "released: yes" then shows that its starter went on without waiting
// for the stub to end.

#include <windows.h>

#include <string>
#include <vector>

#include "test_support/environment.h"

namespace {

using orvanta::test_support::environmentValue;

std::string ownFolder() {
  std::vector<char> buffer(32768);
  const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  std::string path(buffer.data(), length);
  return path.substr(0, path.find_last_of('\\'));
}

std::string currentDirectory() {
  std::vector<char> buffer(32768);
  const DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
  return std::string(buffer.data(), length);
}

std::string hex(DWORD value) {
  char text[16];
  wsprintfA(text, "0x%08lX", static_cast<unsigned long>(value));
  return text;
}

std::string releasedState() {
  const std::string hold = environmentValue("ORVANTA_STUB_HOLD");
  if (hold.empty()) return "-";
  HANDLE event = OpenEventA(SYNCHRONIZE, FALSE, hold.c_str());
  if (event == nullptr) return "no-event";
  const bool released = WaitForSingleObject(event, 20000) == WAIT_OBJECT_0;
  CloseHandle(event);
  return released ? "yes" : "no";
}

// Written to a temporary name and then renamed, so a reader never sees half a record.
void writeRecord(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".partial";
  HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);

  std::string record;
  record += "command-line: " + std::string(GetCommandLineA()) + "\r\n";
  record += "show-window: " + std::to_string(startup.wShowWindow) + "\r\n";
  record += "flags: " + hex(startup.dwFlags) + "\r\n";
  record += "working-directory: " + currentDirectory() + "\r\n";
  record += "process-id: " + std::to_string(GetCurrentProcessId()) + "\r\n";
  record += "thread-id: " + std::to_string(GetCurrentThreadId()) + "\r\n";
  record += "released: " + releasedState() + "\r\n";

  std::string path = environmentValue("ORVANTA_STUB_RECORD");
  if (path.empty()) path = ownFolder() + "\\jk2mp-launch.txt";
  writeRecord(path, record);
  return 0;
}
