#pragma once
// Command3 and Command4: copy part of Text1 into Text2.

#include <cstddef>
#include <optional>
#include <string_view>

namespace orvanta {

struct TextSpan {
  std::size_t start = 0;  // 0-based
  std::size_t length = 0;
};

// Command4: the newest complete line of the text; nullopt (Text2 unchanged) when
// the text holds no CR LF.
std::optional<TextSpan> lastCompleteLineSpan(std::string_view text);

// Command3: the L characters after the first c, c the number of CRs, L the length
// of the first line (the whole text when there is no CR LF from position 2 on),
// cut at the end of the text.
TextSpan spanAfterLineCount(std::string_view text);

}  // namespace orvanta
