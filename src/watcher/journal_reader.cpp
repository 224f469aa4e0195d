#include "watcher/journal_reader.h"

#include "watcher/calendar.h"

namespace orvanta {
namespace {

constexpr std::string_view kIsoShape = "0000-00-00T00:00:00+00:00";

// The number that count digits at text[at] make.
int digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// Digits where the shape has "0", a sign where it has "+", and its own characters elsewhere.
bool hasIsoShape(std::string_view iso) {
  if (iso.size() != kIsoShape.size()) return false;
  for (std::size_t i = 0; i < iso.size(); ++i) {
    const char c = iso[i];
    const bool fits = kIsoShape[i] == '0'   ? c >= '0' && c <= '9'
                      : kIsoShape[i] == '+' ? c == '+' || c == '-'
                                            : c == kIsoShape[i];
    if (!fits) return false;
  }
  return true;
}

std::optional<JournalEvent> eventOf(std::string_view word) {
  if (word == "kill") return JournalEvent::Kill;
  if (word == "death") return JournalEvent::Death;
  return std::nullopt;
}

std::optional<JournalHow> howOf(std::string_view word) {
  if (word == "saber") return JournalHow::Saber;
  if (word == "kick") return JournalHow::Kick;
  return std::nullopt;
}

// The quoted field's text with each doubled quote made one, in into.
std::string_view undoubled(std::string_view quoted, std::string& into) {
  into.clear();
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    into += quoted[i];
    if (quoted[i] == '"') ++i;
  }
  return into;
}

std::string_view withoutHeader(std::string_view text) {
  const std::string_view header = kJournalHeader.substr(0, kJournalHeader.find('\r'));
  if (text.substr(0, header.size()) != header) return text;
  const std::string_view after = text.substr(header.size());
  if (after.empty()) return after;
  if (after.front() == '\n') return after.substr(1);
  if (after.substr(0, 2) == "\r\n") return after.substr(2);
  return text;
}

}  // namespace

std::optional<LocalTime> localTimeOf(std::string_view iso) {
  if (!hasIsoShape(iso)) return std::nullopt;
  LocalTime time;
  time.year = digits(iso, 0, 4);
  time.month = digits(iso, 5, 2);
  time.day = digits(iso, 8, 2);
  time.hour = digits(iso, 11, 2);
  time.minute = digits(iso, 14, 2);
  time.second = digits(iso, 17, 2);
  const int offsetHours = digits(iso, 20, 2);
  const int offsetMinutes = digits(iso, 23, 2);
  if (time.day < 1 || time.day > daysInMonth(time.year, time.month) || time.hour > 23 || time.minute > 59 ||
      time.second > 59 || offsetHours > 23 || offsetMinutes > 59) {
    return std::nullopt;
  }
  time.utcOffsetMinutes = (iso[19] == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes);
  return time;
}

JournalReader::JournalReader(std::string_view text) : rest_(withoutHeader(text)) {}

bool JournalReader::next(JournalEntry& entry) {
  while (!rest_.empty()) {
    const std::string_view row = rest_;
    if (row.front() == '\n' || row.substr(0, 2) == "\r\n") {
      rest_.remove_prefix(row.front() == '\n' ? 1 : 2);
      continue;
    }
    if (readRow() && takeEntry(entry)) return true;
    ++skipped_;
    // On at the end of its first line: the open quote of a row cut short would otherwise take the rows that
    // were written after it.
    const std::size_t lineEnd = row.find('\n');
    rest_ = lineEnd == std::string_view::npos ? std::string_view() : row.substr(lineEnd + 1);
  }
  return false;
}

bool JournalReader::readRow() {
  for (std::size_t field = 0; field < kFields; ++field) {
    const FieldEnd end = readField(field);
    if (end != FieldEnd::Comma) return end == FieldEnd::Row && field + 1 == kFields;
  }
  return false;
}

JournalReader::FieldEnd JournalReader::readField(std::size_t field) {
  if (!rest_.empty() && rest_.front() == '"') return readQuotedField(field);
  std::size_t at = 0;
  while (at < rest_.size() && rest_[at] != ',' && rest_[at] != '\n') ++at;
  // A CR ends the field only as the start of its row's CR LF.
  const bool crlf = at < rest_.size() && rest_[at] == '\n' && at > 0 && rest_[at - 1] == '\r';
  fields_[field] = rest_.substr(0, crlf ? at - 1 : at);
  return endOfField(at);
}

JournalReader::FieldEnd JournalReader::readQuotedField(std::size_t field) {
  std::size_t close = 1;
  bool doubledQuotes = false;
  for (;; close += 2) {
    close = rest_.find('"', close);
    if (close == std::string_view::npos) return FieldEnd::Broken;
    if (close + 1 == rest_.size() || rest_[close + 1] != '"') break;
    doubledQuotes = true;
  }
  const std::string_view inside = rest_.substr(1, close - 1);
  fields_[field] = doubledQuotes ? undoubled(inside, undoubled_[field]) : inside;
  std::size_t at = close + 1;
  if (rest_.substr(at, 2) == "\r\n") ++at;
  if (at < rest_.size() && rest_[at] != ',' && rest_[at] != '\n') return FieldEnd::Broken;
  return endOfField(at);
}

// Moves past the field ending at `at`, and its comma or line end.
JournalReader::FieldEnd JournalReader::endOfField(std::size_t at) {
  if (at >= rest_.size()) {
    rest_ = {};
    return FieldEnd::Row;
  }
  const bool comma = rest_[at] == ',';
  rest_.remove_prefix(at + 1);
  return comma ? FieldEnd::Comma : FieldEnd::Row;
}

bool JournalReader::takeEntry(JournalEntry& entry) {
  const std::optional<LocalTime> at = localTimeOf(fields_[0]);
  const std::optional<JournalEvent> event = eventOf(fields_[1]);
  const std::optional<JournalHow> how = howOf(fields_[2]);
  if (!at || !event || !how) return false;
  entry.at = *at;
  entry.event = *event;
  entry.how = *how;
  entry.otherPlayer.assign(fields_[3]);
  return true;
}

}  // namespace orvanta
