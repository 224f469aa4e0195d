#pragma once
// Where the person at the window sees the console log and the current line.

#include <string_view>

namespace orvanta {

class LogView {
 public:
  virtual ~LogView() = default;
  // The log box holds `text` in place of what it held.
  virtual void showLog(std::string_view text) = 0;
  // `text` is added at the end of the log box, without rewriting what is there
  // (cheap for a large log).
  virtual void appendToLog(std::string_view text) = 0;
  virtual void showCurrentLine(std::string_view line) = 0;
  // Whether the window is minimised, so that nothing in it can be seen.
  virtual bool minimised() const = 0;
};

}  // namespace orvanta
