#pragma once
// One value at a time of an INI-style file, as the profile functions read and write it.

#include <string>

namespace orvanta {

class ProfileFile {
 public:
  virtual ~ProfileFile() = default;
  // ReadIni: the value of key in section, "" when there is none or the file can't be read.
  // At most 254 characters.
  virtual std::string readIni(const std::string& section, const std::string& key) = 0;
  // WriteIni: creates or replaces the value; false, with no effect, when the file can't be written.
  virtual bool writeIni(const std::string& section, const std::string& key, const std::string& value) = 0;
};

}  // namespace orvanta
