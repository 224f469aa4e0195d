#pragma once
// The player's own journal, %APPDATA%\Orvanta\journal.csv, which the program under test writes. While a test
// program runs, the player's file waits beside its folder, in %APPDATA%\Orvanta.journal.csv.orvanta-test-backup
// (moved, never copied: what the tests write never mixes with it); where the player had none, a note there says
// so, and whether the folder was there. What a killed run left set aside is put back by the next one.

#include <string>

namespace orvanta::harness {

// Where the program keeps the journal for the user running the tests; "" when the system can't say.
std::string journalPath();

// Puts back what a killed run left set aside, then sets the journal aside. False when it can't be, and then no
// test may run the program.
bool setPlayerJournalAside();
// Puts the journal back exactly as it was set aside (none, and no folder, when there were none) and drops the note.
// False when it can't be put back; it then stays aside for the next run.
bool putPlayerJournalBack();

}  // namespace orvanta::harness
