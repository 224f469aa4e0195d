#pragma once
// What the stub game writes down about how it was started (tests/wine/stub_game/stub_game.cpp): one
// "name: value" line each, ending in CR LF.

#include <map>
#include <string>
#include <string_view>

namespace orvanta::test_support {

// Each line's value by its name; a line without ": " holds none.
std::map<std::string, std::string> launchRecordFields(std::string_view text);

}  // namespace orvanta::test_support
