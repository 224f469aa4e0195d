#pragma once
// Text from the system's wide-character functions, converted to the ANSI code page that the game console and the
// per-victim file use.

#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

// The text in the ANSI code page; a character the code page lacks becomes the system's best fit for it, or the
// code page's default character. nullopt when the system can't convert the text at all.
std::optional<std::string> ansiText(std::wstring_view text);

// The text in the ANSI code page, character for character; nullopt when it holds a character the code page lacks.
std::optional<std::string> exactAnsiText(std::wstring_view text);

}  // namespace orvanta
