#pragma once
// The part of a process command line that belongs to the program, not to its own name.

#include <string>
#include <string_view>

namespace orvanta {

// What follows the program's name: a quoted name runs to its closing quote, an
// unquoted one to the first blank; the blanks after it are skipped and the rest
// is returned exactly as received.
std::string argumentTextOf(std::string_view commandLine);

}  // namespace orvanta
