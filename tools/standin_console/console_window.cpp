#include "standin_console/console_window.h"

#include <utility>

#include "standin_console/console_command.h"
#include "test_support/game_console.h"
#include "test_support/standin_messages.h"
#include "test_support/window_text.h"

namespace orvanta::standin {

namespace {

using test_support::kConsoleWindowClass;
using test_support::windowText;

constexpr UINT kRunCommand = WM_APP + 1;
constexpr UINT_PTR kScriptTimer = 1;
constexpr UINT_PTR kExitTimer = 2;
constexpr UINT_PTR kChatTimer = 3;
constexpr int kPrintButton = 10;
constexpr int kCopyButton = 11;
constexpr int kClearButton = 12;
constexpr int kQuitButton = 13;
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 420;

HWND createChild(HWND parent, const char* className, DWORD style, int x, int y, int width, int height,
                 int id = 0) {
  return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}

HWND createButton(HWND parent, const char* caption, int x, int y, int id) {
  HWND button = createChild(parent, "button", WS_TABSTOP | BS_PUSHBUTTON, x, y, 76, 22, id);
  SetWindowTextA(button, caption);
  return button;
}

}  // namespace

ConsoleWindow::ConsoleWindow(const StandinOptions& options, GameScript script)
    : options_(options),
      script_(std::move(script)),
      transcript_(options.transcriptPath),
      budget_(options.logLimit),
      started_(std::chrono::steady_clock::now()),
      server_(options.floodProtect, options.server),
      accepted_(options.acceptedPath) {
  if (!options_.transcriptPath.empty() && !transcript_.isOpen()) {
    options_.problems.push_back("cannot write the transcript " + options_.transcriptPath);
  }
  if (!options_.acceptedPath.empty() && !accepted_.isOpen()) {
    options_.problems.push_back("cannot write the accepted chat " + options_.acceptedPath);
  }
}

bool ConsoleWindow::open(HINSTANCE instance, int showCommand) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = frameProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kConsoleWindowClass;
  if (!RegisterClassA(&windowClass)) return false;

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT bounds = {0, 0, kClientWidth, kClientHeight};
  AdjustWindowRect(&bounds, style, FALSE);
  CreateWindowExA(0, kConsoleWindowClass, options_.title.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                  bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr, instance, this);
  if (!frame_) return false;
  ShowWindow(frame_, showCommand);

  for (const std::string& problem : options_.problems) print("standin: " + problem + "\n");
  for (const std::string& problem : script_.problems) print("standin: script " + problem + "\n");
  if (!script_.lines.empty()) SetTimer(frame_, kScriptTimer, script_.lines.front().delayMs, nullptr);
  if (options_.exitAfterMs) SetTimer(frame_, kExitTimer, *options_.exitAfterMs, nullptr);
  return true;
}

// As the game prints: scrolled to the bottom, the text replaces the log's selection, wherever the caret is. A
// print leaves the caret after what it inserted, so prints follow each other until someone moves it; the print
// that passes the budget replaces the whole log.
void ConsoleWindow::print(std::string_view text) {
  const std::string shown = consoleText(text);
  if (budget_.startsAfresh(shown.size())) SendMessageA(log_, EM_SETSEL, 0, -1);
  SendMessageA(log_, EM_LINESCROLL, 0, 0xffff);
  SendMessageA(log_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(shown.c_str()));
}

LRESULT CALLBACK ConsoleWindow::frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<ConsoleWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    self->frame_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<ConsoleWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return self ? self->handle(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK ConsoleWindow::editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<ConsoleWindow*>(GetWindowLongPtrA(GetParent(window), GWLP_USERDATA));
  return self->handleEdit(window, message, wParam, lParam);
}

// Both single-line boxes act on Enter; the edit control would only beep.
// Racing, another player's chat line reaches the log right after every message another thread or process sent
// to the game's two boxes, before its next one: the worst timing a watcher can meet. What the console does while
// it handles a message from outside, on any box, is its own doing and races nothing.
LRESULT ConsoleWindow::handleEdit(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool fromOutside = !handlingOutsideMessage_ && (InSendMessageEx(nullptr) & ISMEX_SEND) != 0;
  if (fromOutside) handlingOutsideMessage_ = true;
  LRESULT result = 0;
  if (message == WM_CHAR && wParam == 13 && window == inputLine_) {
    // A game busy with a frame of its own when another program presses Enter in its console.
    if (fromOutside && stallAtNextEnterMs_ != 0) Sleep(std::exchange(stallAtNextEnterMs_, 0u));
    takeInputLine();
  } else if (message == WM_CHAR && wParam == 13 && window == printBox_) {
    takePrintBox();
  } else {
    result = CallWindowProcA(editDefault_, window, message, wParam, lParam);
  }
  if (fromOutside) {
    if (options_.race && window != printBox_) {
      print(chatLine("Racer", "chatter " + std::to_string(++racerLines_)) + "\n");
    }
    handlingOutsideMessage_ = false;
  }
  return result;
}

LRESULT ConsoleWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      createControls();
      return 0;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) onButton(LOWORD(wParam));
      return 0;
    case WM_TIMER:
      onTimer(wParam);
      return 0;
    case kRunCommand:
      runNextCommand();
      return 0;
    case test_support::kSelectInLogMessage:
      SendMessageA(log_, EM_SETSEL, wParam, lParam);
      return 0;
    case test_support::kStallAtNextEnterMessage:
      stallAtNextEnterMs_ = static_cast<unsigned>(wParam);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(frame_, message, wParam, lParam);
  }
}

void ConsoleWindow::createControls() {
  // The game's order: the input line, its three buttons, the log; so the first "edit" child is the input line,
  // the next the log. The print box comes after them.
  inputLine_ = createChild(frame_, "edit", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 8, 316, 624, 22);
  HWND copyButton = createButton(frame_, "Copy", 388, 346, kCopyButton);
  HWND clearButton = createButton(frame_, "Clear", 472, 346, kClearButton);
  HWND quitButton = createButton(frame_, "Quit", 556, 346, kQuitButton);
  // A log of any length may hold a line of any length, which a word-wrapping box would take minutes to lay out.
  const DWORD noWrap = budget_.limit() == 0 ? WS_HSCROLL | ES_AUTOHSCROLL : 0;
  log_ = createChild(frame_, "edit",
                     WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | noWrap, 8, 8,
                     624, 300);
  HWND printLabel = createChild(frame_, "static", SS_RIGHT, 8, 391, 40, 16);
  SetWindowTextA(printLabel, "Print:");
  printBox_ = createChild(frame_, "edit", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 54, 388, 494, 22);
  HWND printButton = createButton(frame_, "Print", 556, 388, kPrintButton);

  // Without a limit of its own the box takes as much as the edit control can hold.
  SendMessageA(log_, EM_SETLIMITTEXT, budget_.limit(), 0);
  const auto fixedFont = reinterpret_cast<WPARAM>(GetStockObject(ANSI_FIXED_FONT));
  for (HWND box : {inputLine_, log_, printBox_}) SendMessageA(box, WM_SETFONT, fixedFont, FALSE);
  const auto guiFont = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
  for (HWND control : {copyButton, clearButton, quitButton, printLabel, printButton}) {
    SendMessageA(control, WM_SETFONT, guiFont, FALSE);
  }

  editDefault_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(inputLine_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc)));
  for (HWND box : {log_, printBox_}) SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc));
  SetFocus(inputLine_);
}

void ConsoleWindow::onButton(int id) {
  switch (id) {
    case kPrintButton:
      takePrintBox();
      break;
    case kCopyButton:
      copyLog();
      break;
    case kClearButton:
      // Only the text goes: the count of printed characters runs on to the next fresh start.
      SetWindowTextA(log_, "");
      break;
    case kQuitButton:
      DestroyWindow(frame_);
      break;
    default:
      break;
  }
}

// The whole log to the clipboard, the selection left where it was, so that copying moves no print.
void ConsoleWindow::copyLog() {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(log_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  SendMessageA(log_, EM_SETSEL, 0, -1);
  SendMessageA(log_, WM_COPY, 0, 0);
  SendMessageA(log_, EM_SETSEL, start, static_cast<LPARAM>(end));
}

// As the game does: the line is taken and echoed at once, the command runs
// afterwards from the message loop, so a command that hangs blocks the next
// message rather than this one.
void ConsoleWindow::takeInputLine() {
  std::string command = windowText(inputLine_);
  SetWindowTextA(inputLine_, "");
  const unsigned long long sentMs = elapsedMs();
  transcript_.record(sentMs, command);
  print("]" + command + "\n");
  for (std::string& part : splitCommands(command)) {
    pendingCommands_.push_back({std::move(part), sentMs});
    PostMessageA(frame_, kRunCommand, 0, 0);
  }
}

void ConsoleWindow::takePrintBox() {
  std::string line = windowText(printBox_);
  SetWindowTextA(printBox_, "");
  // A backslash at the end leaves the line unended, as the game's output is while it is still writing a line.
  const bool unended = !line.empty() && line.back() == '\\';
  if (unended) line.pop_back();
  print(withLineBreaks(line) + (unended ? "" : "\n"));
}

void ConsoleWindow::runNextCommand() {
  if (pendingCommands_.empty()) return;
  const PendingCommand pending = std::move(pendingCommands_.front());
  pendingCommands_.pop_front();
  const ConsoleCommand command = parseCommand(pending.text);
  switch (command.kind) {
    // The game runs its own commands; the others go to the server.
    case CommandKind::Say:
    case CommandKind::Other: {
      const ServerVerdict verdict = server_.send(pending.sentMs);
      if (command.kind == CommandKind::Say && verdict.taken) {
        accepted_.record(pending.sentMs, pending.text);
        awaitChat(verdict.answerMs, chatLine(options_.playerName, GameServer::keptChatText(command.argument)));
      }
      break;
    }
    case CommandKind::Echo:
      print(command.argument + "\n");
      break;
    case CommandKind::Name:
      if (command.argument.empty()) {
        print(nameEchoLine(options_.playerName) + "\n");
      } else {
        print(options_.playerName + "^7 renamed to " + command.argument + "\n");
        options_.playerName = command.argument;
      }
      break;
    case CommandKind::Hang:
      Sleep(command.milliseconds);
      break;
    case CommandKind::Quit:
      DestroyWindow(frame_);
      break;
  }
}

// The server answers in the order it read the commands, so one timer, set for the first line due, serves all.
void ConsoleWindow::awaitChat(unsigned long long dueMs, std::string line) {
  pendingChat_.push_back({dueMs, std::move(line)});
  if (pendingChat_.size() == 1) printDueChat();
}

void ConsoleWindow::printDueChat() {
  KillTimer(frame_, kChatTimer);
  const unsigned long long now = elapsedMs();
  while (!pendingChat_.empty() && pendingChat_.front().dueMs <= now) {
    print(pendingChat_.front().line + "\n");
    pendingChat_.pop_front();
  }
  if (!pendingChat_.empty()) {
    SetTimer(frame_, kChatTimer, static_cast<UINT>(pendingChat_.front().dueMs - now), nullptr);
  }
}

void ConsoleWindow::onTimer(UINT_PTR id) {
  if (id == kScriptTimer) {
    playScript();
  } else if (id == kExitTimer) {
    DestroyWindow(frame_);
  } else if (id == kChatTimer) {
    printDueChat();
  }
}

// Prints the line that is due and every one after it without a delay of its own.
void ConsoleWindow::playScript() {
  KillTimer(frame_, kScriptTimer);
  do {
    print(withLineBreaks(script_.lines[nextScriptLine_++].text) + "\n");
  } while (nextScriptLine_ < script_.lines.size() && script_.lines[nextScriptLine_].delayMs == 0);
  if (nextScriptLine_ < script_.lines.size()) {
    SetTimer(frame_, kScriptTimer, script_.lines[nextScriptLine_].delayMs, nullptr);
  }
}

unsigned long long ConsoleWindow::elapsedMs() const {
  return static_cast<unsigned long long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_).count());
}

}  // namespace orvanta::standin
