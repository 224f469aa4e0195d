#pragma once
// Whether a stand-in console's log holds exactly what was printed into it, as a program that only reads the log
// leaves it: the lines the test had the game print, the console's echo "]" + command of every command it received,
// the chat line of every "say" the server took and, racing, the other player's chat lines, each in its own order,
// interleaved as they came, and nothing else. A program that removed, moved or changed any of it fails this.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "harness/standin_console.h"

namespace orvanta::harness {

// The game's log begins afresh once more than this has been printed since it last did.
inline constexpr std::size_t kGameLogLimit = 32767;

// The lines a print (as StandinConsole::print takes it: "\n" escapes between lines, colour codes in them) puts into
// the log, as the log shows them, without their line ends.
std::vector<std::string> shownLines(const std::string& printed);
// The same as the log's text: each line ended with CR LF.
std::string shownText(const std::string& printed);
// What the console prints for a "say" command that the server takes, as the log's text: the command's echo at
// once, the chat line once the server has sent it back.
std::string answerLines(const StandinConsole& console, const std::string& sayCommand);

// The log is an interleaving of all of printed (the test's lines as the log shows them, in the order printed), the
// console's echoes, the chat lines the server sent back and the racing chat. Once more than kGameLogLimit
// characters have been printed in all, the log may have begun afresh: then only the last part of each is there.
// Waits up to timeoutMs for it, since a chat line the server took may still be on its way.
::testing::AssertionResult logIsAsPrinted(const StandinConsole& console, const std::vector<std::string>& printed,
                                          DWORD timeoutMs = 5000);

}  // namespace orvanta::harness
