#pragma once
// What the tests do that must neither be cut in two by an interruption (Ctrl+C, a closed console window) nor
// happen after it has put the player's settings back: changing the settings and starting a program. Each holds
// this lock while it runs; the clean-up after an interruption takes it and ends the test process still holding it.

#include <mutex>

namespace orvanta::harness {

std::mutex& interruptionLock();

}  // namespace orvanta::harness
