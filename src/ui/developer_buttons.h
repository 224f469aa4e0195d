#pragma once
// The two developer buttons: copy part of the log box into the current-line box
// and select in the log box.

#include <cstddef>
#include <optional>
#include <string_view>

namespace orvanta {

struct TextSpan {
  std::size_t start = 0;  // 0-based
  std::size_t length = 0;
};

// What a click does, given the log box's text.
struct DeveloperCopy {
  std::optional<TextSpan> copied;  // the part of the log that the current line becomes; none: it stays
  TextSpan selected;               // the selection it leaves in the log box
};

// Copy the newest line: the newest complete line is copied and what follows the CR LF that
// ends it is selected, as the split leaves its last piece. A text without a CR LF
// is selected whole and nothing is copied.
DeveloperCopy copyNewestLine(std::string_view log);

// Copy the span: the L characters after the first c are selected and copied, c the
// number of CRs, L the length of the first line (the whole text when it holds no
// CR LF or begins with one), cut at the end of the text.
DeveloperCopy copySpanAfterLineCount(std::string_view log);

}  // namespace orvanta
