#pragma once
// The chat lines that answer a matched console line, as the game's "say" command.

#include <string>
#include <string_view>

namespace orvanta {

std::string killReply(std::string_view expandedTemplate);  // saber kill and kick
std::string signedInReply(std::string_view name);          // name echo
std::string greetingReply();                               // entering a game
std::string timeReply(std::string_view time);              // "!time"
std::string totalReply(std::string_view total);            // "!kills"

}  // namespace orvanta
