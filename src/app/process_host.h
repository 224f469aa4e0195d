#pragma once
// The process services that the start-up sequence needs.

#include <string>

namespace orvanta {

class ProcessHost {
 public:
  virtual ~ProcessHost() = default;
  // The program's command line after its own name, exactly as received.
  virtual std::string argumentText() = 0;
  // Starts jk2mp.exe from the program's folder with the argument text; false when it can't.
  virtual bool launchGame(const std::string& argumentText) = 0;
  // True when another copy of the program already runs in this user session.
  virtual bool anotherCopyRunning() = 0;
  // Ends the process at once; does not return.
  [[noreturn]] virtual void endNow() = 0;
};

}  // namespace orvanta
