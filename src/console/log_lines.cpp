#include "console/log_lines.h"

#include <algorithm>
#include <cstddef>

namespace orvanta {
namespace {

constexpr std::size_t kBlock = 128;

// Whether a block holds an LF; branch-free so that the compiler can vectorise it.
bool blockHasLineFeed(const char* block) {
  unsigned char found = 0;
  for (std::size_t i = 0; i < kBlock; ++i) found |= static_cast<unsigned char>(block[i] == '\n');
  return found != 0;
}

// Where the last CR LF pair that ends at or before `end` begins; npos when none.
// Walks backwards, so the cost is the distance to that pair, not the text length;
// whole blocks without an LF are passed over, since no pair can end inside them.
std::size_t lastBreakBefore(std::string_view text, std::size_t end) {
  std::size_t i = end;
  while (i >= 2) {
    if (i >= kBlock && !blockHasLineFeed(text.data() + i - kBlock)) {
      i -= kBlock;
      continue;
    }
    const std::size_t stop = i >= kBlock ? i - kBlock : 0;
    for (; i > stop && i >= 2; --i) {
      if (text[i - 1] == '\n' && text[i - 2] == '\r') return i - 2;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::optional<std::string_view> completeLineFrom(std::string_view text, std::size_t start) {
  const std::size_t lineEnd = text.find(kLineBreak, start);
  if (lineEnd == std::string_view::npos) return std::nullopt;
  return text.substr(start, lineEnd - start);
}

std::optional<std::string_view> newestCompleteLine(std::string_view text) {
  const std::size_t last = lastBreakBefore(text, text.size());
  if (last == std::string_view::npos) return std::nullopt;
  const std::size_t before = lastBreakBefore(text, last);
  const std::size_t start = before == std::string_view::npos ? 0 : before + kLineBreak.size();
  return text.substr(start, last - start);
}

std::size_t completeLinesEnd(std::string_view text) {
  const std::size_t last = lastBreakBefore(text, text.size());
  return last == std::string_view::npos ? 0 : last + kLineBreak.size();
}

std::size_t lineStartAt(std::string_view text, std::size_t at) {
  const std::size_t last = lastBreakBefore(text, std::min(at, text.size()));
  return last == std::string_view::npos ? 0 : last + kLineBreak.size();
}

}  // namespace orvanta
