#pragma once
// The player's own settings, HKCU\Software\Skarvel, which the tests clear and fill as they need. While a test
// program runs, a copy of them waits in HKCU\Software\Skarvel.orvanta-test-backup; a copy that a killed run
// left there is put back by the next one.

namespace orvanta::harness {

// Puts back what a killed run left set aside, then sets the settings aside. False when they can't be, and then
// no test may touch them.
bool setPlayerSettingsAside();
// Puts the settings back exactly as they were set aside (none at all, when there were none) and drops the copy.
// False when they can't be put back; the copy then stays for the next run.
bool putPlayerSettingsBack();

}  // namespace orvanta::harness
