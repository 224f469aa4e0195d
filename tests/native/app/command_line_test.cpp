/*
 * Checks that argumentTextOf drops the program name and the blanks around it, and leaves the rest
 * untouched byte for byte.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

struct ArgumentCase {
  const char* commandLine;
  const char* arguments;
};

TEST(ArgumentTextOf, TakesEverythingAfterTheProgramNameAsReceived) {
  // A closing quote ends the name even when no blank follows, so "quoted" directly behind it is
  // already an argument. An unclosed quote makes the whole line the name, which leaves no
  // arguments.
  const ArgumentCase cases[] = {
      {"", ""},
      {"orvanta.exe", ""},
      {"orvanta.exe   ", ""},
      {"orvanta.exe +connect 1.2.3.4", "+connect 1.2.3.4"},
      {"C:\\Games\\orvanta.exe \t +set name \"A  B\"  ", "+set name \"A  B\"  "},
      {"\"C:\\Program Files\\Orvanta\\orvanta.exe\" +connect x", "+connect x"},
      {"\"C:\\Program Files\\Orvanta\\orvanta.exe\"", ""},
      {"\"C:\\Program Files\\orvanta.exe\"\"quoted\" tail", "\"quoted\" tail"},
      {"\"C:\\unclosed name +connect x", ""},
      {"  orvanta.exe a", "a"},
      {"orvanta.exe \"\"", "\"\""},
      {"orvanta.exe a\tb  c", "a\tb  c"},
      {"orvanta.exe \xFB\xFE", "\xFB\xFE"},
  };
  for (const ArgumentCase& c : cases) {
    EXPECT_EQ(argumentTextOf(c.commandLine), c.arguments) << "command line: [" << c.commandLine << "]";
  }
}

}  // namespace
}  // namespace orvanta
