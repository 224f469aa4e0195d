#pragma once
// A fresh folder per test that plays the game folder: orvanta.exe, and the stub game when a test needs one.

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
  std::string path;  // no trailing backslash; always contains a blank
  std::string orvantaExe() const { return path + "\\orvanta.exe"; }
  std::string gameExe() const { return path + "\\jk2mp.exe"; }
  std::string file(const std::string& name) const { return path + "\\" + name; }
  std::string perUserCopy(const std::string& name) const { return perUserCopyOf(file(name)); }
};

enum class WithGame { no, yes };

// Empties (or creates) the scratch folder named after the running test and copies orvanta.exe into it, and the
// stub jk2mp.exe when asked; removes the per-user copies of an earlier run's files in it. Fails the current
// test when it can't.
ScratchFolder freshScratchFolder(WithGame withGame);

// The whole content of a file, read as bytes; exists is false when there is no such file.
struct FileText {
  bool exists = false;
  std::string text;
};
FileText readFile(const std::string& path);
// Removes the folder of the per-user copies of the files in folder, which a program there may have made.
void removePerUserCopies(const std::string& folder);

}  // namespace orvanta::harness
