#include "console/log_change.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <set>
#include <utility>

#include "console/log_lines.h"

namespace orvanta {
namespace {

// Compared a block at a time: the log is read every tick, and memcmp is far
// faster over a block than a loop over its characters.
constexpr std::size_t kCompareBlock = 256;

std::size_t commonFront(std::string_view a, std::string_view b) {
  const std::size_t most = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i + kCompareBlock <= most && std::memcmp(a.data() + i, b.data() + i, kCompareBlock) == 0) i += kCompareBlock;
  while (i < most && a[i] == b[i]) ++i;
  return i;
}

std::size_t commonBack(std::string_view a, std::string_view b, std::size_t most) {
  std::size_t n = 0;
  while (n + kCompareBlock <= most &&
         std::memcmp(a.data() + a.size() - n - kCompareBlock, b.data() + b.size() - n - kCompareBlock, kCompareBlock) == 0) {
    n += kCompareBlock;
  }
  while (n < most && a[a.size() - n - 1] == b[b.size() - n - 1]) ++n;
  return n;
}

bool endsLine(std::string_view text, std::size_t end) {
  return end >= kLineBreak.size() && text.substr(end - kLineBreak.size(), kLineBreak.size()) == kLineBreak;
}

// A print put in between old text can be placed further left wherever the text
// before it equals its own end, and further right wherever the text after it
// equals its own start. The game's placement is the one at its caret, where
// its last print ended, or else the nearest that ends with a line break, or
// else, for a print that holds none yet, the nearest that begins a line: the
// game's prints end lines, so the next begins one. It stays within
// [floor, ceiling), between its neighbours.
Stretch placedAsPrinted(std::string_view after, Stretch print, std::size_t floor, std::size_t ceiling,
                        std::size_t caret) {
  const auto slid = [&](std::ptrdiff_t k) { return Stretch{print.begin + k, print.end + k, print.at + k}; };
  const auto beginsLine = [&](const Stretch& s) { return s.begin == 0 || endsLine(after, s.begin); };
  const std::size_t mostLeft = print.begin - floor;
  const std::size_t mostRight = ceiling - print.end;
  std::optional<Stretch> endsALine;
  std::optional<Stretch> beginsALine;
  const auto consider = [&](const Stretch& s) {
    if (s.at == caret) return true;
    if (!endsALine && endsLine(after, s.end)) endsALine = s;
    if (!beginsALine && beginsLine(s)) beginsALine = s;
    return false;
  };
  if (consider(print)) return print;
  bool left = true;
  bool right = true;
  for (std::size_t k = 1; (left && k <= mostLeft) || (right && k <= mostRight); ++k) {
    const auto d = static_cast<std::ptrdiff_t>(k);
    left = left && k <= mostLeft && after[print.begin - k] == after[print.end - k];
    if (left && consider(slid(-d))) return slid(-d);
    right = right && k <= mostRight && after[print.begin + k - 1] == after[print.end + k - 1];
    if (right && consider(slid(d))) return slid(d);
  }
  return endsALine.value_or(beginsALine.value_or(print));
}

// Prints at several places between two reads: every piece of the old text
// between the common start and end is still there, in order, after a print that
// ended with a line break. A search over where each piece of old text begins,
// bounded, since a read holds only a few new lines.
class PrintsAround {
 public:
  // The old text `old` lies at front in both texts, the new text runs to end.
  PrintsAround(std::string_view after, std::size_t front, std::size_t end, std::string_view old, std::size_t caret)
      : after_(after), front_(front), end_(end), old_(old), caret_(caret) {}

  // The prints, in log order, when the old text fits between them; nullopt
  // when it does not.
  std::optional<std::vector<Stretch>> find() {
    // Every print holds a line break, so the new text must be longer than the old.
    if (end_ - front_ <= old_.size() || !printThenOld(front_, 0)) return std::nullopt;
    std::reverse(prints_.begin(), prints_.end());
    std::size_t floor = 0;
    for (std::size_t i = 0; i < prints_.size(); ++i) {
      const std::size_t ceiling = i + 1 < prints_.size() ? prints_[i + 1].begin : after_.size();
      prints_[i] = placedAsPrinted(after_, prints_[i], floor, ceiling, caret_);
      floor = prints_[i].end;
    }
    return std::move(prints_);
  }

 private:
  // Whether a print from printStart, ended by a line break, and then the old
  // text from oldAt on (with any prints between its pieces) make up the rest.
  bool printThenOld(std::size_t printStart, std::size_t oldAt) {
    for (std::size_t lineBreak = after_.find(kLineBreak, printStart); lineBreak != std::string_view::npos;
         lineBreak = after_.find(kLineBreak, lineBreak + 1)) {
      const std::size_t pieceStart = lineBreak + kLineBreak.size();
      if (pieceStart >= end_ || steps_++ == kMostSteps) return false;
      if (after_[pieceStart] != old_[oldAt] || failed_.count({pieceStart, oldAt}) != 0) continue;
      std::size_t longest = 0;
      while (pieceStart + longest < end_ && oldAt + longest < old_.size() &&
             after_[pieceStart + longest] == old_[oldAt + longest]) {
        ++longest;
      }
      for (std::size_t length = longest; length > 0; --length) {
        const std::size_t pieceEnd = pieceStart + length;
        const bool oldUsedUp = oldAt + length == old_.size();
        if (oldUsedUp || printThenOld(pieceEnd, oldAt + length)) {
          if (oldUsedUp && pieceEnd < end_) prints_.push_back({pieceEnd, end_, front_ + old_.size()});
          prints_.push_back({printStart, pieceStart, front_ + oldAt});
          return true;
        }
        if (steps_ >= kMostSteps) return false;
      }
      failed_.insert({pieceStart, oldAt});
    }
    return false;
  }

  static constexpr std::size_t kMostSteps = 4096;
  std::string_view after_;
  std::size_t front_;
  std::size_t end_;
  std::string_view old_;
  std::size_t caret_;
  std::vector<Stretch> prints_;  // found from the last one back
  std::set<std::pair<std::size_t, std::size_t>> failed_;
  std::size_t steps_ = 0;
};

// Prints at several places. The first begins at front or, where its start
// equals the old text there, further back on the same line: the nearest
// start that fits is taken.
std::optional<std::vector<Stretch>> printsAround(std::string_view before, std::string_view after, std::size_t front,
                                                 std::size_t back, std::size_t caret) {
  const std::size_t end = after.size() - back;
  const std::size_t lineStart = lineStartAt(after, front);
  for (std::size_t from = front + 1; from-- > lineStart;) {
    const std::string_view old = before.substr(from, before.size() - back - from);
    if (old.empty()) continue;
    if (std::optional<std::vector<Stretch>> prints = PrintsAround(after, from, end, old, caret).find()) return prints;
  }
  return std::nullopt;
}

// Text put in between old text. One print, as a rule; one that ends no line
// but is followed by a line break ended its line with that: the print went
// over a selected line break, which the two texts now share. Else prints at
// several places, if each of them ends a line.
std::vector<Stretch> insertion(std::string_view before, std::string_view after, std::size_t front, std::size_t back,
                               std::size_t caret) {
  const std::size_t end = after.size() - back;
  Stretch print = placedAsPrinted(after, {front, end, front}, 0, after.size(), caret);
  if (endsLine(after, print.end)) return {print};
  if (after.substr(print.end, kLineBreak.size()) == kLineBreak) {
    print.end += kLineBreak.size();
    return {print};
  }
  std::optional<std::vector<Stretch>> prints = printsAround(before, after, front, back, caret);
  if (prints && endsLine(after, prints->back().end)) return std::move(*prints);
  return {print};
}

// One print over old text: a selection, or the whole log when it begins afresh.
Stretch replacement(std::string_view after, std::size_t begin, std::size_t end) {
  if (begin == end || !endsLine(after, end)) {
    if (const std::optional<std::string_view> rest = completeLineFrom(after, end)) {
      end += rest->size() + kLineBreak.size();
    } else if (begin == end && endsLine(after, end)) {
      // Nothing new at the log's end: the print was the line that ends at the cut.
      begin = lineStartAt(after, end - kLineBreak.size());
    }
  }
  // A change from the first line to the end of the log: the log began afresh
  // (or was all selected), and the print was all of it.
  if (lineStartAt(after, begin) == 0 && !completeLineFrom(after, end)) begin = 0;
  return {begin, end, begin};
}

}  // namespace

LogChange changeBetween(std::string_view before, std::string_view after, std::size_t caret) {
  // Most reads find the log as it was, or grown at its end: one compare tells.
  if (after.size() >= before.size() &&
      (before.empty() || std::memcmp(after.data(), before.data(), before.size()) == 0)) {
    if (after.size() == before.size()) return {before.size(), {}};
    // All the old text is still there, in front: the print went in at the end.
    return {before.size(), {Stretch{before.size(), after.size(), before.size()}}};
  }
  const std::size_t front = commonFront(before, after);
  const std::size_t back = commonBack(before, after, std::min(before.size(), after.size()) - front);
  const std::size_t end = after.size() - back;
  const std::string_view old = before.substr(front, before.size() - back - front);
  LogChange change{front, {}};
  if (old.empty()) {
    change.incoming = insertion(before, after, front, back, caret);
  } else if (std::optional<std::vector<Stretch>> prints = printsAround(before, after, front, back, caret)) {
    change.incoming = std::move(*prints);
  } else if (const Stretch print = replacement(after, front, end); print.begin < print.end) {
    change.incoming.push_back(print);
  }
  return change;
}

}  // namespace orvanta
