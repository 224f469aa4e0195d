/*
 * Ties the file beside the program and its per-user copy into one profile, and supplies the ANSI
 * forms of the bracket replacements.
 */
#include "watcher/win32/victim_file.h"

#include <windows.h>
#include <shlobj.h>

#include "watcher/win32/ansi_text.h"

namespace orvanta {

namespace {

// The user's local application data folder; "" when the system can't say.
std::string localAppData() {
  char folder[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) return {};
  return folder;
}

}  // namespace

// Members are built in declaration order: the paths first, then the files that use them, and
// chosen_ last, because it keeps references to both files and to files_.
Win32VictimFile::Win32VictimFile(const std::string& path)
    : path_(path),
      perUserPath_(perUserCopyPath(localAppData(), path)),
      inProgramFolder_(path_),
      perUser_(perUserPath_),
      files_(),
      chosen_({inProgramFolder_, path_}, {perUser_, perUserPath_}, files_) {}

BracketReplacements ansiBracketReplacements() {
  BracketReplacements replacements;
  replacements.open = ansiText(L"\u00FB").value_or(replacements.open);
  replacements.close = ansiText(L"\u00FE").value_or(replacements.close);
  return replacements;
}

}  // namespace orvanta
