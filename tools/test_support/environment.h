#pragma once
// The environment that the process was started with.

#include <string>

namespace orvanta::test_support {

// The variable's value; empty when it is not set.
std::string environmentValue(const char* name);

}  // namespace orvanta::test_support
