#include "watcher/win32/profile_file.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace orvanta {

namespace {

// Existing files were written by readers with this buffer: values longer than
// 254 characters come back cut, the same way.
constexpr DWORD kValueBuffer = 255;

}  // namespace

Win32ProfileFile::Win32ProfileFile(std::string path) : path_(std::move(path)) {}

std::string Win32ProfileFile::readIni(const std::string& section, const std::string& key) {
  std::vector<char> buffer(kValueBuffer, '\0');
  const DWORD length =
      GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(), kValueBuffer, path_.c_str());
  return std::string(buffer.data(), length);
}

bool Win32ProfileFile::writeIni(const std::string& section, const std::string& key, const std::string& value) {
  return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path_.c_str()) != FALSE;
}

}  // namespace orvanta
