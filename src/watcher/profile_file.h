#pragma once
// One value at a time of an INI-style file, as the profile functions read and write it.

#include <cstddef>
#include <optional>
#include <string>

namespace orvanta {

// The longest value that the per-victim file gives back whole. The profile
// functions cut a value to the buffer that its reader gives them; the file's
// readers, this program among them, give one of 255 bytes with its closing zero,
// so a longer value comes back cut, the same way in every one of them.
inline constexpr std::size_t kLongestProfileValue = 254;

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
