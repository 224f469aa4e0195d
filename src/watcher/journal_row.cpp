/*
 * Turns journal entries into CSV text and cuts text holding several rows back into single ones,
 * without reading their fields; the CR LF that ends each written row is what the splitting looks
 * for.
 */
#include "watcher/journal_row.h"

#include <cstdio>
#include <cstdlib>

#include "vocabulary/csv.h"

namespace orvanta {
namespace {

std::string_view eventName(JournalEvent event) { return event == JournalEvent::Kill ? "kill" : "death"; }
std::string_view howName(JournalHow how) { return how == JournalHow::Saber ? "saber" : "kick"; }

}  // namespace

std::string isoTime(const LocalTime& time) {
  // The sign is printed apart, so hours and minutes come from the absolute value: -210 gives '-',
  // 210 / 60 = 3 and 210 % 60 = 30, hence "-03:30".
  const int offset = std::abs(time.utcOffsetMinutes);
  char text[40] = {};
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", time.year, time.month, time.day,
                time.hour, time.minute, time.second, time.utcOffsetMinutes < 0 ? '-' : '+', offset / 60,
                offset % 60);
  return text;
}

std::string journalRow(const JournalEntry& entry) {
  std::string row = isoTime(entry.at);
  row += ',';
  row += eventName(entry.event);
  row += ',';
  row += howName(entry.how);
  row += ',';
  row += csvField(entry.otherPlayer);
  row += "\r\n";
  return row;
}

std::vector<std::string> splitJournalRows(std::string_view rows) {
  std::vector<std::string> split;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A doubled quote inside a quoted field flips this twice, which leaves the field open as
    // before.
    if (rows[i] == '"') quoted = !quoted;
    if (!quoted && rows[i] == '\n' && i > start && rows[i - 1] == '\r') {
      split.emplace_back(rows.substr(start, i + 1 - start));
      start = i + 1;
    }
  }
  if (start < rows.size()) split.emplace_back(rows.substr(start));
  return split;
}

}  // namespace orvanta
