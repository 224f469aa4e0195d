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

void MaskedLog::update(std::string_view raw, std::size_t keptFront) {
  keptFront = std::min({keptFront, raw.size(), raw_.size()});
  // Masking goes by lines, so it starts again at the line that holds the change.
  const std::size_t lineFeed = keptFront == 0 ? std::string_view::npos : raw.rfind('\n', keptFront - 1);
  const std::size_t lineStart = lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
  raw_.replace(keptFront, std::string::npos, raw.substr(keptFront));
  masked_.replace(lineStart, std::string::npos, raw.substr(lineStart));
  maskLoginArguments(masked_, MaskResume{lineStart, false}, lineStart);
}

}  // namespace orvanta
