#include "console/typed_lines.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "console/colour_codes.h"

namespace orvanta {
namespace {

// Long enough for the server's chat to come back under any lag; a line whose
// echo never comes (a chat the server dropped) is forgotten after it.
constexpr std::uint64_t kEchoWaitMs = 30000;
// A bound for a console that echoes nothing at all.
constexpr std::size_t kMostRemembered = 64;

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

// The text of a chat line "<name>: <text>" of the user's, perhaps empty; nullopt
// for any other line.
std::optional<std::string_view> chatOf(std::string_view logLine, std::string_view name) {
  if (name.empty() || !logLine.starts_with(name)) return std::nullopt;
  logLine.remove_prefix(name.size());
  if (!logLine.starts_with(": ")) return std::nullopt;
  return logLine.substr(2);
}

// Whether a chat text that came back is the one typed: whole, or its start when
// the server cut it, perhaps through a colour code whose "^" alone was left.
bool sameChat(std::string_view typed, std::string_view echoed) {
  if (echoed == typed) return true;
  if (echoed.ends_with('^')) echoed.remove_suffix(1);
  return echoed.size() >= kShortestCutEcho && typed.starts_with(echoed);
}

}  // namespace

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
}

bool TypedLines::takeEcho(std::string_view logLine, std::string_view name) {
  if (lines_.empty()) return false;
  forgetOld(clock_.milliseconds());
  const std::string_view chat = chatOf(logLine, name).value_or(std::string_view());
  for (Echoes& echoes : lines_) {
    if (!echoes.command.empty() && echoes.command == logLine) {
      echoes.command.clear();
      return true;
    }
    if (!chat.empty() && !echoes.chat.empty() && sameChat(echoes.chat, chat)) {
      echoes.chat.clear();
      return true;
    }
  }
  return false;
}

bool TypedLines::isUsersCommand(std::string_view logLine, std::string_view name) {
  return logLine.starts_with(']') || chatOf(logLine, name).has_value();
}

void TypedLines::forgetOld(std::uint64_t now) {
  while (!lines_.empty() &&
         ((lines_.front().command.empty() && lines_.front().chat.empty()) || now - lines_.front().typedAt > kEchoWaitMs)) {
    lines_.pop_front();
  }
}

}  // namespace orvanta
