#include "watcher/login_mask.h"

#include <algorithm>
#include <cstring>

namespace orvanta {
namespace {

bool opensWithLoginEcho(const std::string& text, std::size_t lineStart) {
  return text.compare(lineStart, kLoginEcho.size(), kLoginEcho) == 0;
}

}  // namespace

MaskResume maskLoginArguments(std::string& text, MaskResume resume, std::size_t from) {
  const std::size_t size = text.size();
  const std::size_t echo = kLoginEcho.size();
  std::size_t line = resume.lineStart;
  std::size_t at = from;
  // Before the echo was complete, whether the line is a log-in was not yet known.
  bool open = opensWithLoginEcho(text, line) && (at <= line + echo || resume.argumentOpen);
  for (;;) {
    if (open) {
      // The echo itself is never overwritten, so the line is still recognised
      // when it is masked on after it grew.
      std::size_t i = std::max(at, line + echo);
      while (i < size && text[i] != '\r' && text[i] != '\n') text[i++] = '*';
      open = i == size;
      at = i;
    }
    const void* lineFeed = at < size ? std::memchr(text.data() + at, '\n', size - at) : nullptr;
    if (lineFeed == nullptr) return MaskResume{line, open};
    line = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - text.data()) + 1;
    at = line;
    open = opensWithLoginEcho(text, line);
  }
}

MaskedLog::Change MaskedLog::update(std::string_view raw) {
  const std::size_t known = raw_.size();
  const bool keepsPrefix =
      raw.size() >= known && (known == 0 || std::memcmp(raw.data(), raw_.data(), known) == 0);
  if (keepsPrefix && raw.size() == known) return Change::None;
  if (keepsPrefix) {
    const std::string_view added = raw.substr(known);
    raw_.append(added);
    masked_.append(added);
    resume_ = maskLoginArguments(masked_, resume_, known);
    return Change::Grew;
  }
  raw_.assign(raw);
  masked_ = raw_;
  resume_ = maskLoginArguments(masked_);
  return Change::Replaced;
}

void MaskedLog::dropFront(std::size_t length) {
  raw_.erase(0, length);
  masked_.erase(0, length);
  // The line that masking stands in begins at or after the removed stretch's end.
  resume_.lineStart = resume_.lineStart >= length ? resume_.lineStart - length : 0;
}

}  // namespace orvanta
