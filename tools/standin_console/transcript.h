#pragma once
// Every command the console received, one record each (test_support/transcript_record.h).
// The file is written afresh on each start and flushed after every record, so it
// can be read while the stand-in runs.

#include <fstream>
#include <string>
#include <string_view>

namespace orvanta::standin {

class Transcript {
 public:
  // An empty path records nothing.
  explicit Transcript(const std::string& path);

  bool isOpen() const { return file_.is_open(); }
  void record(unsigned long long milliseconds, std::string_view command);

 private:
  std::ofstream file_;
};

}  // namespace orvanta::standin
