#include "app/win32/program_folder.h"

#include <windows.h>

#include <vector>

#include "vocabulary/paths.h"

namespace orvanta {

namespace {

// Long paths may exceed MAX_PATH; the result is cut off silently when the
// buffer is too small, so grow it until the whole path fits.
std::string programPath() {
  std::vector<char> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return std::string(buffer.data(), length);
    if (buffer.size() >= 0x10000) return {};
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

std::string programFolder() { return folderOf(programPath()); }

}  // namespace orvanta
