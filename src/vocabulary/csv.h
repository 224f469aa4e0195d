#pragma once
// Comma-separated text as RFC 4180 writes it. Text is the ANSI code page's bytes, passed through as they are.

#include <string>
#include <string_view>

namespace orvanta {

// The field as RFC 4180 writes it: quoted, its quotes doubled, when it holds a comma, a quote, a CR or an LF.
std::string csvField(std::string_view text);

}  // namespace orvanta
