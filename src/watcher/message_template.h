#pragma once
// Chat reply templates with the placeholders %n, %s, %t and %i.

#include <string>
#include <string_view>

namespace orvanta {

// Replaces %n by victim, then %s by total, then %t by time, then %i by previous.
// Each pass works on the result of the one before, left to right, and does not
// look again at what it has just inserted; later passes do see earlier insertions.
std::string expandTemplate(std::string_view messageTemplate, std::string_view victim, std::string_view total,
                           std::string_view time, std::string_view previous);

}  // namespace orvanta
