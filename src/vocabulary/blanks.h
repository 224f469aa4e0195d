#pragma once
// The blanks that separate the words of a command line and may surround a number.

namespace orvanta {

constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace orvanta
