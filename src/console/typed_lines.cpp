#include "console/typed_lines.h"

#include <algorithm>
#include <cctype>

namespace orvanta {
namespace {

// Long enough for the server's chat to come back under any lag; a line whose
// echo never comes (a chat the server dropped) is forgotten after it.
constexpr std::uint64_t kEchoWaitMs = 30000;
// A bound for a console that echoes nothing at all.
constexpr std::size_t kMostRemembered = 64;

bool isLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// What the console runs as chat: "say" in any case after leading blanks, then
// the text after the blanks that follow it. Nothing to say gives no chat line.
std::optional<std::string_view> chatText(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  line.remove_prefix(start);
  const std::size_t wordEnd = std::min(line.find(' '), line.size());
  const std::string_view word = line.substr(0, wordEnd);
  const bool isSay = word.size() == 3 && std::equal(word.begin(), word.end(), "say", [](char a, char b) {
                       return std::tolower(static_cast<unsigned char>(a)) == b;
                     });
  if (!isSay) return std::nullopt;
  std::string_view text = line.substr(wordEnd);
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

std::string withoutColourCodes(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '^' && i + 1 < text.size() && isLetterOrDigit(text[i + 1])) {
      ++i;
    } else {
      shown += text[i];
    }
  }
  return shown;
}

void TypedLines::record(std::string_view line) {
  const std::uint64_t now = clock_.milliseconds();
  forgetOld(now);
  if (lines_.size() == kMostRemembered) lines_.pop_front();
  Echoes echoes;
  echoes.typedAt = now;
  echoes.command = ']';
  echoes.command += withoutColourCodes(line);
  // The chat line names the speaker, so it is built when it is looked for.
  if (const auto text = chatText(line)) echoes.chat = withoutColourCodes(*text);
  lines_.push_back(std::move(echoes));
  lastTypedAt_ = now;
}

bool TypedLines::takeEcho(std::string_view logLine, std::string_view name) {
  if (lines_.empty()) return false;
  forgetOld(clock_.milliseconds());
  const std::string speaker = withoutColourCodes(name) + ": ";
  const bool chatShape = logLine.starts_with(speaker);
  const std::string_view chat = chatShape ? logLine.substr(speaker.size()) : std::string_view();
  for (Echoes& echoes : lines_) {
    if (!echoes.command.empty() && echoes.command == logLine) {
      echoes.command.clear();
      return true;
    }
    if (chatShape && !echoes.chat.empty() && echoes.chat == chat) {
      echoes.chat.clear();
      return true;
    }
  }
  return false;
}

void TypedLines::forgetOld(std::uint64_t now) {
  while (!lines_.empty() &&
         ((lines_.front().command.empty() && lines_.front().chat.empty()) || now - lines_.front().typedAt > kEchoWaitMs)) {
    lines_.pop_front();
  }
}

}  // namespace orvanta
