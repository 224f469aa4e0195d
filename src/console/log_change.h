#pragma once
// What the game printed into its log between two reads of it. The game prints
// where the log's caret is: at the end as a rule, but where the user clicked or
// over the stretch the user selected, and it begins the whole log afresh when
// it is full. Only the two texts are known, so what came in is worked out from
// them as the game prints: each print is its own text, ended by a line break,
// put in at one place.

#include <cstddef>
#include <string_view>
#include <vector>

namespace orvanta {

// A print: the stretch [begin, end) of the newer text, put in at `at` in the
// older one.
struct Stretch {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t at = 0;
  bool operator==(const Stretch&) const = default;
};

struct LogChange {
  // How many characters at the start the two texts share.
  std::size_t keptFront = 0;
  // The stretches of the newer text that came in, in log order; empty when
  // nothing did.
  std::vector<Stretch> incoming;
};

// The change from `before` to `after`:
// - Text that both share at their start and their end is old. What lies
//   between came in, save the old text still there in order inside it: prints
//   at several places (a print, a click, another print) leave the old text
//   between them, and only the prints came in, each ending a line.
// - Old text that equals the start or the end of a print is ambiguous. A print
//   put in between old text is placed where the game's caret was (`caret`,
//   where its last print ended; npos when not known), or else so that it ends
//   with a line break, as the game's prints do; one that ends no line but is
//   followed by a line break went over a selected line break and ends its line
//   with it. A print that replaced old text (a selection) runs on to the end of
//   the line it ended; one from the log's first line to its end is the log
//   begun afresh, and runs from the log's start.
// - A shorter text with nothing new in it is a print that equalled the old
//   text at the cut: the line there came in (at the end of the log, the line
//   that ends there).
LogChange changeBetween(std::string_view before, std::string_view after, std::size_t caret = std::string_view::npos);

}  // namespace orvanta
