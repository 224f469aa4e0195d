#include "watcher/login_mask.h"

#include <algorithm>
#include <cstring>

namespace orvanta {
namespace {

bool opensWithLoginEcho(const std::string& text, std::size_t lineStart) {
  return text.compare(lineStart, kLoginEcho.size(), kLoginEcho) == 0;
}

}  // namespace

void maskLoginArguments(std::string& text, std::size_t lineStart) {
  const std::size_t size = text.size();
  for (std::size_t line = lineStart;;) {
    // The echo itself is never overwritten, so the line is still recognised when
    // it is masked again after a change.
    if (opensWithLoginEcho(text, line)) {
      for (std::size_t i = line + kLoginEcho.size(); i < size && text[i] != '\r' && text[i] != '\n'; ++i) text[i] = '*';
    }
    const void* lineFeed = line < size ? std::memchr(text.data() + line, '\n', size - line) : nullptr;
    if (lineFeed == nullptr) return;
    line = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - text.data()) + 1;
  }
}

void MaskedLog::update(std::string_view raw, std::size_t keptFront) {
  keptFront = std::min({keptFront, raw.size(), raw_.size()});
  // Masking goes by lines, so it starts again at the line that holds the change.
  const std::size_t lineFeed = keptFront == 0 ? std::string_view::npos : raw.rfind('\n', keptFront - 1);
  const std::size_t lineStart = lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
  raw_.replace(keptFront, std::string::npos, raw.substr(keptFront));
  masked_.replace(lineStart, std::string::npos, raw.substr(lineStart));
  maskLoginArguments(masked_, lineStart);
}

}  // namespace orvanta
