/*
 * Starts programs inside one job object and ends them through it. Process owns the handle of one
 * program, while the job also covers that program's children, so the functions at the end work on
 * the job's id list rather than on Process objects. Starting takes the interruption lock; ending
 * does not.
 */
#include "harness/process.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include "harness/interruption.h"
#include "test_support/waiting.h"

namespace orvanta::harness {

namespace {

// The tests' job: a program in it is ended with the last handle to the job, which the test process holds.
HANDLE testsJob() {
  // Created once, on first use. A job that can't get the kill-on-close limit is dropped, so
  // start() fails the test rather than run a program that could outlive it.
  static const HANDLE job = [] {
    HANDLE created = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (created != nullptr &&
        !SetInformationJobObject(created, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
      CloseHandle(created);
      created = nullptr;
    }
    return created;
  }();
  return job;
}

std::vector<DWORD> startedProgramIds() {
  // Room for far more programs than any test starts.
  std::vector<ULONG_PTR> buffer(1024);
  // ULONG_PTR elements give the list its alignment. Its two leading DWORD counts take one slot in
  // a 64-bit build, which leaves room for 1023 ids.
  auto* list = reinterpret_cast<JOBOBJECT_BASIC_PROCESS_ID_LIST*>(buffer.data());
  if (testsJob() == nullptr || !QueryInformationJobObject(testsJob(), JobObjectBasicProcessIdList, list,
                                                          static_cast<DWORD>(buffer.size() * sizeof buffer[0]),
                                                          nullptr)) {
    return {};
  }
  return std::vector<DWORD>(list->ProcessIdList, list->ProcessIdList + list->NumberOfProcessIdsInList);
}

}  // namespace

Process Process::start(const std::string& exe, const std::string& arguments, const std::string& workingFolder) {
  std::string commandLine = "\"" + exe + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  // CreateProcessA wants a command line it may write to, hence the zero-terminated copy.
  std::vector<char> writable(commandLine.begin(), commandLine.end());
  writable.push_back('\0');

  // Held from creation until the program is in the job and resumed; an interruption in between
  // would miss a program that the job doesn't list yet.
  const std::lock_guard<std::mutex> hold(interruptionLock());
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  Process process;
  // Suspended until it is in the job, so that nothing it starts escapes it.
  if (!CreateProcessA(exe.c_str(), writable.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                      workingFolder.c_str(), &startup, &info)) {
    ADD_FAILURE() << "cannot start " << commandLine << " (error " << GetLastError() << ")";
    return process;
  }
  if (testsJob() == nullptr || !AssignProcessToJobObject(testsJob(), info.hProcess)) {
    ADD_FAILURE() << "cannot put " << commandLine << " in the tests' job (error " << GetLastError() << ")";
    // Still suspended, so it ends without having run any of its own code.
    TerminateProcess(info.hProcess, 1);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return process;
  }
  ResumeThread(info.hThread);
  CloseHandle(info.hThread);
  process.handle_ = info.hProcess;
  process.id_ = info.dwProcessId;
  return process;
}

Process::Process(Process&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), id_(std::exchange(other.id_, 0)) {}

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    // Ends the program held so far before taking the other's. Without the self-check, a self-move
    // would end its own program.
    stop();
    handle_ = std::exchange(other.handle_, nullptr);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

Process::~Process() { stop(); }

bool Process::running() const { return handle_ != nullptr && WaitForSingleObject(handle_, 0) == WAIT_TIMEOUT; }

std::optional<DWORD> Process::waitForExit(DWORD timeoutMs) const {
  // An empty Process gives nullopt too, so nullopt alone doesn't prove that a program runs.
  if (handle_ == nullptr || WaitForSingleObject(handle_, timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(handle_, &code);
  return code;
}

void Process::stop() {
  if (handle_ == nullptr) return;
  if (running()) {
    TerminateProcess(handle_, 1);
    // TerminateProcess only begins the ending; the handle is signalled once the process has ended.
    WaitForSingleObject(handle_, 10000);
  }
  CloseHandle(handle_);
  handle_ = nullptr;
  id_ = 0;
}

std::vector<DWORD> startedProgramsNamed(const std::string& exeName) {
  // The job knows ids but no names, and the snapshot has names but covers the whole system, so a
  // program must be in both.
  const std::vector<DWORD> started = startedProgramIds();
  std::vector<DWORD> ids;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return ids;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    const bool ours = std::find(started.begin(), started.end(), entry.th32ProcessID) != started.end();
    if (ours && lstrcmpiA(entry.szExeFile, exeName.c_str()) == 0) ids.push_back(entry.th32ProcessID);
  }
  CloseHandle(snapshot);
  return ids;
}

// Takes no lock: its callers in the settings guard already hold interruptionLock(), and a
// std::mutex can't be locked twice by one thread.
void endStartedPrograms() {
  if (testsJob() == nullptr || !TerminateJobObject(testsJob(), 1)) return;
  test_support::waitUntil([] { return startedProgramIds().empty(); }, 10000);
}

}  // namespace orvanta::harness
