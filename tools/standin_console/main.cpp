// The stand-in for the game's console window, for tests and the demo.
//
// standin-console [options]
//   --name <player>       the player name the console speaks with in chat ("Padawan")
//   --script <file>       a game to replay: timed console lines (format in game_script.h)
//   --transcript <file>   record every command received, "<ms>\t<command>" per line
//   --title <text>        the window title ("Stand-in game console")
//   --exit-after <ms>     close by itself after that many milliseconds
//   --accepted <file>     record the "say" commands the server took, in the transcript's format (the time is when
//                         the line was entered)
//   --flood-protect       the server ignores a command whose frame comes less than a second after the frame of the
//                         command before (ignored ones count too); a "say" so ignored gets no chat line back. The
//                         console's own commands (echo, name, hang, quit) never reach the server and are not counted.
//   --server-frame <ms>   the server's clock moves in frames of this length (50); it reads a command at its first
//                         frame at or after the command's arrival
//   --delay-max <ms>      the network's delay each way, to the server and back, is drawn uniformly from 0 to this
//                         (60); commands arrive in the order they were sent
//   --seed <n>            the seed of those draws (1): the same seed and timings give the same delays
//   --log-limit <chars>   the log starts afresh once more than this has been printed since it last did (32767, as
//                         the game's log); 0: it never does, and holds any length
//   --race                after each message another process or thread sends to the input line or the log, another
//                         player's chat line ("Racer: chatter <n>") is printed before the next one is handled
//
// As the game's console, it prints where the log's caret is, replacing the log's selection: whoever moves the caret
// or selects a stretch of the log decides where the next prints land. Its Clear button empties the log. A test
// drives what the player does by hand with the messages of test_support/standin_messages.h: a selection made in
// the log, and a stall of the window thread at the next Enter another program presses.
//
// Commands it acts on (typed into its input line, in any letter case):
//   say <text>    "<player>: <text>" in the log once the server's answer is back (server frame plus the delay
//                 back); the server keeps only the first 150 characters of the text
//   echo <text>   prints <text>
//   name          prints the name echo; "name <new>" renames the player
//   hang <ms>     its window thread sleeps that long, as a game loading a map does
//   quit          closes the console
// Every other command goes to the server, which does nothing with it but count it; it is echoed ("]" + command)
// and recorded like every line.
// Lines typed into the print box below the input line are printed as they are, in one print; a backslash followed
// by "n" there (and in a script line) stands for a line break, and a backslash at the end of the box leaves the
// printed line without its line end.

#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "standin_console/console_window.h"
#include "standin_console/game_script.h"
#include "standin_console/options.h"
#include "test_support/file_bytes.h"

namespace {

using orvanta::standin::GameScript;

GameScript readScript(const std::string& path) {
  if (path.empty()) return {};
  const std::optional<std::string> text = orvanta::test_support::fileBytes(path);
  if (!text) {
    GameScript unreadable;
    unreadable.problems.push_back("cannot read " + path);
    return unreadable;
  }
  return orvanta::standin::parseGameScript(*text);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  const std::vector<std::string> args(__argv + (__argc > 0 ? 1 : 0), __argv + __argc);
  const orvanta::standin::StandinOptions options = orvanta::standin::parseOptions(args);
  orvanta::standin::ConsoleWindow console(options, readScript(options.scriptPath));
  if (!console.open(instance, showCommand)) return 1;

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
