#pragma once
// The journal's lines: one CSV row per kill or death, as RFC 4180 writes it, with CR LF line ends. Text is the
// ANSI code page's bytes, passed through as they are.

#include <string>
#include <string_view>
#include <vector>

#include "watcher/local_clock.h"

namespace orvanta {

enum class JournalEvent { Kill, Death };
enum class JournalHow { Saber, Kick };

struct JournalEntry {
  LocalTime at;
  JournalEvent event = JournalEvent::Kill;
  JournalHow how = JournalHow::Saber;
  std::string otherPlayer;  // the victim or the killer, as the game printed the name
};

// The first line of a new journal.
inline constexpr std::string_view kJournalHeader = "time,event,how,player\r\n";

// ISO 8601 with the offset from UTC: "2027-01-02T18:04:05+01:00".
std::string isoTime(const LocalTime& time);
// The entry's row, ending in CR LF.
std::string journalRow(const JournalEntry& entry);
// Rows written one after another, split again; a CR LF inside a quoted field belongs to its row. A cut last row
// (no CR LF at its end) is one row all the same.
std::vector<std::string> splitJournalRows(std::string_view rows);

}  // namespace orvanta
