#pragma once
// The journal's file, which lines are only ever appended to.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

enum class AppendOutcome {
  Written,  // every row is in the file
  Held,     // another program holds the file open or locked for now; it may take them later
  Refused,  // the file or its folder can't be written now: no rights, no such place, a full disk
};

struct Appended {
  AppendOutcome outcome = AppendOutcome::Written;
  std::size_t rows = 0;  // the rows written, from the first: all of them when Written
};

class JournalFile {
 public:
  virtual ~JournalFile() = default;
  // Appends the rows at the end of the file, in order, after header when the file is new or empty, and stops at
  // the first row it can't write whole. What the file held stays as it is.
  virtual Appended append(std::string_view header, const std::vector<std::string>& rows) = 0;
};

}  // namespace orvanta
