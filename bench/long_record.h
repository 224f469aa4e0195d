#pragma once
// A long record of a player's play, as the statistics window may find it after a year: a per-victim file of many
// opponents and a journal of many rows, made in memory.

#include <cstdio>
#include <string>

#include "watcher/journal_row.h"
#include "watcher/kill_stats.h"

namespace orvanta {

inline constexpr int kLongRecordOpponents = 10000;
inline constexpr int kLongRecordJournalRows = 200000;

inline std::string opponentName(int number) {
  char name[64] = {};
  // Some names hold brackets, a comma or a quote, as players' names do.
  const char* const shapes[] = {"Padawan %05d", "[Jedi]Knight %05d", "Vale, Gorrin %05d", "\"The\" Sith %05d"};
  std::snprintf(name, sizeof name, shapes[number % 4], number);
  return name;
}

inline std::string longVictimFile() {
  std::string text;
  for (int i = 0; i < kLongRecordOpponents; ++i) {
    text += '[';
    text += victimSection(opponentName(i));
    text += "]\r\nkills=" + std::to_string(i % 97 + 1) + "\r\n";
  }
  return text;
}

// A year of evenings, a kill or death a row, against every opponent in turn.
inline std::string longJournal() {
  std::string text(kJournalHeader);
  for (int i = 0; i < kLongRecordJournalRows; ++i) {
    const int dayOfYear = i * 365 / kLongRecordJournalRows;
    const LocalTime at{2026, dayOfYear / 31 % 12 + 1, dayOfYear % 28 + 1, 18 + i % 5, i % 60, i % 59, 60};
    const JournalEvent event = i % 3 == 0 ? JournalEvent::Death : JournalEvent::Kill;
    const JournalHow how = i % 2 == 0 ? JournalHow::Saber : JournalHow::Kick;
    text += journalRow({at, event, how, opponentName(i % kLongRecordOpponents)});
  }
  return text;
}

}  // namespace orvanta
