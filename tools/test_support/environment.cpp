/*
 * Reads a variable in two calls, the first for its size with the terminating NUL, the second for
 * its text.
 */
#include "test_support/environment.h"

#include <windows.h>

#include <vector>

namespace orvanta::test_support {

std::string environmentValue(const char* name) {
  const DWORD size = GetEnvironmentVariableA(name, nullptr, 0);
  if (size == 0) return {};
  std::vector<char> buffer(size);
  const DWORD length = GetEnvironmentVariableA(name, buffer.data(), size);
  // A value that grew between the calls gives an empty string.
  return std::string(buffer.data(), length < size ? length : 0);
}

}  // namespace orvanta::test_support
