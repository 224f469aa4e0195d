#pragma once
// One value at a time of an INI-style file, as the profile functions read and write it.

#include <optional>
#include <string>

#include "vocabulary/profile_value.h"

namespace orvanta {

enum class WriteOutcome {
  Written,
  Refused,  // the file or its folder can't be written (read-only, no rights)
  Held,     // another program holds the file open or locked for now; it may be written later
  NotYet,   // not written now for a reason that may pass: the per-user copy could not be made this time
};

class ProfileFile {
 public:
  virtual ~ProfileFile() = default;
  // ReadIni: the value of key in section, "" when there is none or the file can't be
  // read for good; nullopt while another program holds the file. At most
  // kLongestProfileValue characters: a longer value comes back cut.
  virtual std::optional<std::string> readIni(const std::string& section, const std::string& key) = 0;
  // WriteIni: creates or replaces the value; no effect unless Written.
  virtual WriteOutcome writeIni(const std::string& section, const std::string& key, const std::string& value) = 0;
};

}  // namespace orvanta
