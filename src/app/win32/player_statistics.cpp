/*
 * Builds the statistics window on top of its presenter, record and session tally, then subscribes
 * the tally and the record to the journal.
 */
#include "app/win32/player_statistics.h"

#include "watcher/win32/journal_file.h"
#include "watcher/win32/number_format.h"

namespace orvanta {

// Members are built in the header's order, so each can refer to those before it. The clock reading
// taken here starts the session.
PlayerStatistics::PlayerStatistics(HINSTANCE instance, const PlayerStatisticsSources& sources)
    : files_(sources.victims, userJournalPath()),
      record_(files_, sources.journal, ansiBracketReplacements()),
      presenter_(StatisticsInputs{sources.settings, tonight_, record_, sources.clock, sources.clock.milliseconds(),
                                  sources.localTime,
                                  [&console = sources.console] { return console.locateConsole().frame != 0; },
                                  userNumberFormat(), sources.victimFileName}),
      window_(instance, presenter_, sources.store) {
  sources.journal.listen(tonight_);
  sources.journal.listen(record_);
}

}  // namespace orvanta
