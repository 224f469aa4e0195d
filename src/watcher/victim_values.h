#pragma once
// The per-victim file's whole text read as the system's profile functions read it, for every victim at once:
// "[section]" lines (the name up to the last "]", without the blanks around it), then "key=value" lines; the key
// "kills" in any case, the first of them; blanks around a key and its value dropped, and one pair of quotes around
// the value; of two sections whose names differ only in the case of ASCII letters, the first is the one read, and
// a lookup never goes on into the second. Lines end in CR, LF or both. Lines that are neither, and lines ahead of
// the first section, are nothing.

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct VictimValue {
  std::string section;  // as a lookup finds it, the bytes in place of brackets included
  std::string value;    // as the profile functions return it
};

// Every section whose first "kills" key the profile functions would find, once each, in the file's order.
std::vector<VictimValue> readVictimValues(std::string_view text);

// What the profile functions tell section names apart by: ASCII letters in one case.
void foldCase(std::string& name);
// The section that a lookup by name finds: the profile functions drop the blanks around it.
std::string_view lookupName(std::string_view name);

}  // namespace orvanta
