#pragma once
// Process services on Windows: the command line, starting the game, the single
// running copy and ending at once.

#include <optional>
#include <string>

#include "app/process_host.h"

namespace orvanta {

class Win32ProcessHost : public ProcessHost {
 public:
  // The game from the program's own folder, one copy per user session.
  Win32ProcessHost();
  // The game from gameFolder; another copy is one that holds the mutex instanceName.
  Win32ProcessHost(std::string gameFolder, std::string instanceName);
  ~Win32ProcessHost() override;
  Win32ProcessHost(const Win32ProcessHost&) = delete;
  Win32ProcessHost& operator=(const Win32ProcessHost&) = delete;

  std::string argumentText() override;
  bool launchGame(const std::string& argumentText) override;
  bool anotherCopyRunning() override;
  [[noreturn]] void endNow() override;

 private:
  std::string gameFolder_;
  std::string instanceName_;
  void* instanceMutex_ = nullptr;
  std::optional<bool> anotherCopy_;
};

}  // namespace orvanta
