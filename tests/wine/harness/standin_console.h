#pragma once
// The stand-in game console started beside the program for a test: the commands it received, read from its
// transcript, and lines printed into its log as the game prints them.

#include <windows.h>

#include <string>
#include <vector>

#include "harness/process.h"
#include "harness/scratch_folder.h"

namespace orvanta::harness {

class StandinConsole {
 public:
  // Starts the stand-in in folder, recording into a transcript there, and waits for its window. Fails the
  // current test when it doesn't come up; window() is then nullptr.
  static StandinConsole start(const ScratchFolder& folder);

  HWND window() const { return window_; }
  // Every command received so far, in order and exactly as it arrived.
  std::vector<std::string> commands() const;
  // Waits until more than `known` commands have arrived and returns them all; after the timeout, what there is.
  std::vector<std::string> commandsBeyond(size_t known, DWORD timeoutMs = 30000) const;
  // Prints a line into the console log, as the game does with its own output.
  void print(const std::string& line) const;
  // The console log as it shows now.
  std::string log() const;

 private:
  Process process_;
  std::string transcript_;
  HWND window_ = nullptr;
};

}  // namespace orvanta::harness
