#pragma once
// The console echoes every command it runs, so after a log-in its log holds the
// Academy Mod password in clear: "]amlogin <password>". The watcher shows and
// examines the log only with that argument overwritten by '*'.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvanta {

inline constexpr std::string_view kLoginEcho = "]amlogin ";

// Overwrites with '*' the argument (up to the next CR or LF) of every line that
// begins with kLoginEcho, from the line that begins at lineStart on; a line
// begins at the start of the text or right after an LF.
void maskLoginArguments(std::string& text, std::size_t lineStart = 0);

// The console log as read on every tick, kept masked. Only the lines from the
// first change on are masked again, so a tick costs what is new, not the whole
// log again.
class MaskedLog {
 public:
  // The log as read now; its first keptFront characters are those of the last update.
  void update(std::string_view raw, std::size_t keptFront);
  // The masked log of the latest update, and the log as read; masking keeps
  // every character where it is, so positions hold in both.
  const std::string& text() const { return masked_; }
  const std::string& raw() const { return raw_; }

 private:
  std::string raw_;
  std::string masked_;
};

}  // namespace orvanta
