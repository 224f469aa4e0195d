#include "watcher/replies.h"

namespace orvanta {

std::string killReply(std::string_view expandedTemplate) { return "say " + std::string(expandedTemplate); }

std::string signedInReply(std::string_view name) { return "say ^5" + std::string(name) + " ^1has signed in."; }

// The "v1.0" is part of the greeting's fixed chat text, not the program's version:
// a new release greets the same way, so the two must not be tied together.
std::string greetingReply() { return "say ^1Vexdal's ^5Orvanta v1.0"; }

std::string timeReply(std::string_view time) { return "say ^5It is currently " + std::string(time); }

std::string totalReply(std::string_view total) {
  return "say ^1I have killed a total of ^5" + std::string(total) + "^1 people.";
}

}  // namespace orvanta
