#pragma once
// What the stub game writes down about how it was started (tests/wine/stub_game/stub_game.cpp): one
// "name: value" line each, ending in CR LF.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "test_support/waiting.h"

namespace orvanta::test_support {

// Each line's value by its name; a line without ": " holds none.
std::map<std::string, std::string> launchRecordFields(std::string_view text);

// The fields of the record at path once the stub has written it, which it does on its own time; nullopt when
// there is none after the timeout.
std::optional<std::map<std::string, std::string>> waitForLaunchRecord(const std::string& path,
                                                                      DWORD timeoutMs = kPatientMs);

}  // namespace orvanta::test_support
