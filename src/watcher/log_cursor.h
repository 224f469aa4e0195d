#pragma once
// How far the watcher has examined what the game printed. The game prints
// where its log's caret is: at the end as a rule, but where the user clicked or
// over the user's selection, and it begins the whole log afresh when it is
// full. What came in between two reads is the game's output, whatever text it
// landed beside: its lines are cut from that stream, in order, and each is
// handed out once. The log itself is only read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/window_messaging.h"
#include "watcher/login_mask.h"

namespace orvanta {

// A complete line the game printed, without its CR LF: as examined (a log-in's
// password masked) and as printed.
struct LogLine {
  std::string masked;
  std::string raw;
};

// How many consoles keep their record: a game restarted many times in one
// evening leaves a closed console behind each time.
inline constexpr std::size_t kConsolesRemembered = 8;

class LogCursor {
 public:
  // The logs of the consoles open when the program began to watch: what they
  // hold was counted, or not, by whoever watched them then, so it is history.
  void openBeforeWatching(std::vector<WindowHandle> logs) { history_ = std::move(logs); }

  // The complete lines that the game printed into the log `window` (0: no
  // console found) since its last read; `text` is the whole log as read now.
  // Each console keeps its own record. One that was open before the program
  // watched has nothing examined at its first read; one that opened since is
  // examined from its first line.
  std::vector<LogLine> take(WindowHandle window, std::string_view text);

  // The log as last read, masked ("" while no console is found), and a count
  // that changes whenever that text does, so that whoever shows it need not
  // compare it to know.
  const std::string& text() const;
  std::uint64_t revision() const { return revision_; }

 private:
  struct Record {
    WindowHandle log = 0;
    MaskedLog text;
    std::string unfinished;  // what the game printed since its last line break
    // Where the game's last print ended, so its next is expected there; npos when not known.
    std::size_t caret = std::string_view::npos;
    std::uint64_t lastRead = 0;
  };
  Record& recordOf(WindowHandle window, std::string_view text, bool& isHistory);
  static void cutLines(Record& record, std::string_view printed, std::vector<LogLine>& lines);

  std::vector<Record> records_;
  std::vector<WindowHandle> history_;  // open before watching and not read yet
  WindowHandle current_ = 0;           // the log of the last read; 0: none found
  std::uint64_t reads_ = 0;
  std::uint64_t revision_ = 0;
};

}  // namespace orvanta
