#include "console/win32/window_messaging.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace orvanta {

namespace {

HWND toHwnd(WindowHandle handle) { return static_cast<HWND>(ULongToHandle(handle)); }

WindowHandle fromHwnd(HWND window) { return HandleToULong(window); }

// What came back from one send, for the window thread to judge.
struct Answer {
  LRESULT result = 0;
  DWORD error = ERROR_SUCCESS;
};

// One message to carry. The window thread and the worker own it together, so a
// job the window thread has given up on (with its buffer) is still valid when
// the worker finally gets the console's answer.
enum class Passes {
  Values,     // wParam and lParam as they are
  Text,       // lParam is text.data(): the text sent or the buffer filled
  KeyOnText,  // WM_GETTEXT into text, then the key wParam only when that is `expected`
};

struct Job {
  HWND window = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  Passes passes = Passes::Values;
  std::string text;
  std::string expected;
  // Written by the worker before it takes the mailbox lock to say it answered.
  bool textDiffered = false;
  // Written by the worker under the mailbox lock once the send has returned.
  bool answered = false;
  Answer answer;
};

Answer send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  SetLastError(ERROR_SUCCESS);
  Answer answer;
  answer.result = SendMessageA(window, message, wParam, lParam);
  answer.error = GetLastError();
  return answer;
}

// The key goes out from the worker the moment the text is known: a hand-over
// to the window thread in between would give the user's keys more time to land.
Answer pressOnText(Job& job) {
  const Answer read = send(job.window, WM_GETTEXT, job.text.size(), reinterpret_cast<LPARAM>(job.text.data()));
  if (read.result == 0 && read.error == ERROR_INVALID_WINDOW_HANDLE) return read;
  const std::size_t copied = std::min(static_cast<std::size_t>(std::max<LRESULT>(read.result, 0)), job.text.size());
  job.textDiffered = std::string_view(job.text.data(), copied) != job.expected;
  if (job.textDiffered) return Answer{};
  return send(job.window, WM_CHAR, job.wParam, 0);
}

Answer deliver(Job& job) {
  switch (job.passes) {
    case Passes::Values:
      return send(job.window, job.message, job.wParam, job.lParam);
    case Passes::Text:
      return send(job.window, job.message, job.wParam, reinterpret_cast<LPARAM>(job.text.data()));
    case Passes::KeyOnText:
      break;
  }
  return pressOnText(job);
}

// What became of one send, as the window thread sees it.
struct Sent {
  SendOutcome outcome = SendOutcome::NotDelivered;
  LRESULT result = 0;  // the window's answer, when Delivered
};

// SendMessageA gives 0 both for "no such window" and for many real answers, so
// only the error code tells a failed send apart.
Sent judge(const Answer& answer) {
  if (answer.result == 0 && answer.error == ERROR_INVALID_WINDOW_HANDLE) return {};
  return Sent{SendOutcome::Delivered, answer.result};
}

// The only thing the two threads touch together: a slot for the next job and
// the signals in both directions. The slim lock and condition variables of the
// system are used because they cost far less per hand-over under Wine than the
// runtime's mutex and futures, and the hand-over happens twice per tick.
struct Mailbox {
  SRWLOCK lock = SRWLOCK_INIT;
  CONDITION_VARIABLE filled = CONDITION_VARIABLE_INIT;
  CONDITION_VARIABLE answered = CONDITION_VARIABLE_INIT;
  std::shared_ptr<Job> job;
  bool closed = false;
};

class LockedMailbox {
 public:
  explicit LockedMailbox(Mailbox& mailbox) : mailbox_(mailbox) { AcquireSRWLockExclusive(&mailbox_.lock); }
  ~LockedMailbox() { ReleaseSRWLockExclusive(&mailbox_.lock); }
  LockedMailbox(const LockedMailbox&) = delete;
  LockedMailbox& operator=(const LockedMailbox&) = delete;

  Mailbox* operator->() { return &mailbox_; }
  // Returns when woken, when the time has run out, or spuriously: callers check again.
  void wait(CONDITION_VARIABLE& condition, DWORD milliseconds) {
    SleepConditionVariableSRW(&condition, &mailbox_.lock, milliseconds, 0);
  }

 private:
  Mailbox& mailbox_;
};

void carryJobs(std::shared_ptr<Mailbox> mailbox) {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      LockedMailbox locked(*mailbox);
      while (!locked->closed && !locked->job) locked.wait(locked->filled, INFINITE);
      if (locked->closed) return;
      job = std::move(locked->job);
    }
    const Answer answer = deliver(*job);
    {
      LockedMailbox locked(*mailbox);
      job->answer = answer;
      job->answered = true;
    }
    WakeAllConditionVariable(&mailbox->answered);
  }
}

}  // namespace

// Carries sends to the worker and decides, on the window thread, whether an
// answer came back in time.
//
// The worker is detached at once and never joined: it may sit in a send to a
// hung console for as long as that console sleeps, and the program ends with
// ExitProcess, which terminates it wherever it is. It holds no lock during a
// send, and everything it uses (mailbox, job) is kept alive by its own shared
// pointers, so neither the destructor nor process exit waits for it.
class Win32WindowMessaging::Courier {
 public:
  explicit Courier(std::chrono::milliseconds replyTimeout)
      : replyTimeout_(replyTimeout), mailbox_(std::make_shared<Mailbox>()) {
    std::thread(carryJobs, mailbox_).detach();
  }

  ~Courier() {
    {
      LockedMailbox locked(*mailbox_);
      locked->closed = true;
    }
    WakeConditionVariable(&mailbox_->filled);
  }

  Courier(const Courier&) = delete;
  Courier& operator=(const Courier&) = delete;

  Sent send(const std::shared_ptr<Job>& job) {
    using Clock = std::chrono::steady_clock;
    LockedMailbox locked(*mailbox_);
    if (overdue_) {
      // The worker still waits on the console: this message never leaves.
      if (!overdue_->answered) return {};
      overdue_.reset();
    }
    locked->job = job;
    WakeConditionVariable(&locked->filled);
    const Clock::time_point deadline = Clock::now() + replyTimeout_;
    while (!job->answered) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) {
        // Gone to the console, which may still handle it.
        overdue_ = job;
        return Sent{SendOutcome::Unknown, 0};
      }
      locked.wait(locked->answered, static_cast<DWORD>(left));
    }
    return judge(job->answer);
  }

 private:
  std::chrono::milliseconds replyTimeout_;
  std::shared_ptr<Mailbox> mailbox_;
  // A job given up on; until the worker has answered it, the worker is busy.
  std::shared_ptr<Job> overdue_;
};

Win32WindowMessaging::Win32WindowMessaging(std::chrono::milliseconds replyTimeout)
    : courier_(std::make_unique<Courier>(replyTimeout)) {}

Win32WindowMessaging::~Win32WindowMessaging() = default;

WindowHandle Win32WindowMessaging::findWindow(const char* className, WindowHandle after) {
  return fromHwnd(FindWindowExA(nullptr, toHwnd(after), className, nullptr));
}

WindowHandle Win32WindowMessaging::findChild(WindowHandle parent, WindowHandle after, const char* className) {
  // FindWindowExA without a parent would search the top-level windows instead.
  if (parent == 0) return 0;
  return fromHwnd(FindWindowExA(toHwnd(parent), toHwnd(after), className, nullptr));
}

namespace {

std::shared_ptr<Job> makeJob(WindowHandle window, UINT message, WPARAM wParam) {
  auto job = std::make_shared<Job>();
  job->window = toHwnd(window);
  job->message = message;
  job->wParam = wParam;
  return job;
}

}  // namespace

std::optional<long> Win32WindowMessaging::getTextLength(WindowHandle window) {
  if (window == 0) return std::nullopt;
  const Sent sent = courier_->send(makeJob(window, WM_GETTEXTLENGTH, 0));
  if (sent.outcome != SendOutcome::Delivered) return std::nullopt;
  return static_cast<long>(static_cast<LONG>(sent.result));
}

std::optional<std::string> Win32WindowMessaging::getText(WindowHandle window, std::size_t capacity) {
  if (window == 0) return std::nullopt;
  std::shared_ptr<Job> job = makeJob(window, WM_GETTEXT, capacity);
  job->passes = Passes::Text;
  try {
    job->text.assign(capacity, '\0');
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  if (courier_->send(job).outcome != SendOutcome::Delivered) return std::nullopt;
  // Only now, with the answer in, is the buffer the window thread's to read.
  std::string& buffer = job->text;
  if (const void* end = std::memchr(buffer.data(), '\0', buffer.size())) {
    buffer.resize(static_cast<std::size_t>(static_cast<const char*>(end) - buffer.data()));
  }
  return std::move(buffer);
}

SendOutcome Win32WindowMessaging::setText(WindowHandle window, const std::string& text) {
  if (window == 0) return SendOutcome::NotDelivered;
  std::shared_ptr<Job> job = makeJob(window, WM_SETTEXT, 0);
  job->passes = Passes::Text;
  job->text = text;
  return courier_->send(job).outcome;
}

SendOutcome Win32WindowMessaging::sendChar(WindowHandle window, unsigned code) {
  if (window == 0) return SendOutcome::NotDelivered;
  return courier_->send(makeJob(window, WM_CHAR, code)).outcome;
}

GuardedPress Win32WindowMessaging::sendCharIfText(WindowHandle window, const std::string& expected, unsigned code) {
  if (window == 0) return {};
  std::shared_ptr<Job> job = makeJob(window, WM_CHAR, code);
  job->passes = Passes::KeyOnText;
  // One more than the text expected, and the NUL: a longer text shows as longer.
  job->text.assign(expected.size() + 2, '\0');
  job->expected = expected;
  const Sent sent = courier_->send(job);
  // Read only once answered: until then the job is the worker's.
  if (sent.outcome == SendOutcome::Delivered && job->textDiffered) return GuardedPress{SendOutcome::NotDelivered, true};
  return GuardedPress{sent.outcome, false};
}

SendOutcome Win32WindowMessaging::setSelection(WindowHandle window, long start, long end) {
  if (window == 0) return SendOutcome::NotDelivered;
  std::shared_ptr<Job> job = makeJob(window, EM_SETSEL, static_cast<WPARAM>(start));
  job->lParam = static_cast<LPARAM>(end);
  return courier_->send(job).outcome;
}

SendOutcome Win32WindowMessaging::replaceSelection(WindowHandle window, const std::string& text) {
  if (window == 0) return SendOutcome::NotDelivered;
  // Not to be undone by the user's Ctrl+Z in the console.
  std::shared_ptr<Job> job = makeJob(window, EM_REPLACESEL, FALSE);
  job->passes = Passes::Text;
  job->text = text;
  return courier_->send(job).outcome;
}

}  // namespace orvanta
