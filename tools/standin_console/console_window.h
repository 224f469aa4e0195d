#pragma once
// The stand-in's window: a console of the game's window class with its input line, buttons and log, plus a print
// box for lines typed by hand.

#include <windows.h>

#include <chrono>
#include <deque>
#include <string>
#include <string_view>

#include "standin_console/console_text.h"
#include "standin_console/game_script.h"
#include "standin_console/game_server.h"
#include "standin_console/options.h"
#include "standin_console/transcript.h"

namespace orvanta::standin {

class ConsoleWindow {
 public:
  ConsoleWindow(const StandinOptions& options, GameScript script);
  ConsoleWindow(const ConsoleWindow&) = delete;
  ConsoleWindow& operator=(const ConsoleWindow&) = delete;

  // Registers the class and shows the window; false when either fails.
  bool open(HINSTANCE instance, int showCommand);
  // Prints raw game output, as the game's console does.
  void print(std::string_view text);

 private:
  static LRESULT CALLBACK frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleEdit(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void createControls();
  void onButton(int id);
  void copyLog();
  void takeInputLine();
  void takePrintBox();
  void runNextCommand();
  void awaitChat(unsigned long long dueMs, std::string line);
  void printDueChat();
  void onTimer(UINT_PTR id);
  void playScript();
  unsigned long long elapsedMs() const;

  StandinOptions options_;
  GameScript script_;
  std::size_t nextScriptLine_ = 0;
  Transcript transcript_;
  PrintBudget budget_;
  std::chrono::steady_clock::time_point started_;
  struct PendingCommand {
    std::string text;
    unsigned long long sentMs;  // when its line was entered: the client sends a line's commands together
  };
  std::deque<PendingCommand> pendingCommands_;
  GameServer server_;
  Transcript accepted_;
  struct PendingChat {
    unsigned long long dueMs;
    std::string line;
  };
  std::deque<PendingChat> pendingChat_;  // in the order they are due
  // Inside a message from outside: what the console does meanwhile is its own doing, not another message.
  bool handlingOutsideMessage_ = false;
  unsigned long long racerLines_ = 0;
  unsigned stallAtNextEnterMs_ = 0;

  HWND frame_ = nullptr;
  HWND inputLine_ = nullptr;
  HWND log_ = nullptr;
  HWND printBox_ = nullptr;
  WNDPROC editDefault_ = nullptr;
};

}  // namespace orvanta::standin
