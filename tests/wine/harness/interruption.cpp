/*
 * Hands out one process-wide mutex, built on the first call.
 */
#include "harness/interruption.h"

namespace orvanta::harness {

std::mutex& interruptionLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace orvanta::harness
