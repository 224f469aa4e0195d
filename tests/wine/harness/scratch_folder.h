#pragma once
// Fresh folders of the running test, kept until the next run empties them: the one that plays the game folder
// (orvanta.exe, and the stub game when a test needs one) and any others it needs.

#include <string>

namespace orvanta::harness {

// The programs under test, as built (Windows paths).
std::string builtOrvantaExe();
std::string builtStubGameExe();
std::string builtStandinConsoleExe();

// Where Windows' file virtualization keeps the per-user copy of the file at path (a full path with a drive
// letter): %LOCALAPPDATA%\VirtualStore\<path without its drive>.
std::string perUserCopyOf(const std::string& path);

struct ScratchFolder {
  std::string path;  // no trailing backslash
  std::string orvantaExe() const { return path + "\\orvanta.exe"; }
  std::string gameExe() const { return path + "\\jk2mp.exe"; }
  std::string file(const std::string& name) const { return path + "\\" + name; }
  std::string perUserCopy(const std::string& name) const { return perUserCopyOf(file(name)); }
};

// Empties (or creates) the folder `name` among the running test's own; a blank in the name makes its path like
// the ones users have. Fails the current test when it can't.
ScratchFolder emptyScratchFolder(const std::string& name);

enum class WithGame { no, yes };

// The running test's "Game Folder", emptied, with orvanta.exe copied into it, and the stub jk2mp.exe when
// asked; removes the per-user copies of an earlier run's files in it. Fails the current test when it can't.
ScratchFolder freshScratchFolder(WithGame withGame);
// Removes the folder of the per-user copies of the files in folder, which a program there may have made.
void removePerUserCopies(const std::string& folder);

}  // namespace orvanta::harness
