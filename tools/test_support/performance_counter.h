#pragma once
// The system's performance counter in milliseconds, for timing what another program does.

namespace orvanta::test_support {

// Milliseconds since an arbitrary start, as a fraction: the counter's own resolution, well under a microsecond.
double counterMs();

}  // namespace orvanta::test_support
