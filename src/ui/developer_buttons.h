#pragma once
// Command3 and Command4: copy part of Text1 into Text2 and select in Text1.

#include <cstddef>
#include <optional>
#include <string_view>

namespace orvanta {

struct TextSpan {
  std::size_t start = 0;  // 0-based
  std::size_t length = 0;
};

// What a click does, given Text1's text.
struct DeveloperCopy {
  std::optional<TextSpan> copied;  // the part of Text1 that becomes Text2's text; none: Text2 keeps its text
  TextSpan selected;               // the selection it leaves in Text1
};

// Command4: the newest complete line is copied and what follows the CR LF that
// ends it is selected, as the split leaves its last piece. A text without a CR LF
// is selected whole and nothing is copied.
DeveloperCopy copyNewestLine(std::string_view text1);

// Command3: the L characters after the first c are selected and copied, c the
// number of CRs, L the length of the first line (the whole text when there is no
// CR LF from position 2 on), cut at the end of the text.
DeveloperCopy copySpanAfterLineCount(std::string_view text1);

}  // namespace orvanta
