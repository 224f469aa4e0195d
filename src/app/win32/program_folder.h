#pragma once
// Where the running program lies: its data files live beside it.

#include <string>

namespace orvanta {

// The folder that holds the running exe, without a trailing backslash; "" when
// it can't be found out.
std::string programFolder();

}  // namespace orvanta
