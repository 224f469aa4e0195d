#include "harness/printed_log.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <utility>
#include <string_view>

#include "test_support/colour_codes.h"
#include "test_support/waiting.h"

namespace orvanta::harness {

namespace {

// The racing stand-in's other player, who says "chatter <n>", numbered from 1, after every message from outside.
constexpr std::string_view kRacerChat = "Racer: chatter ";

// The log's lines without their CR LF; nullopt when its last line has none, which nothing here prints.
std::optional<std::vector<std::string>> linesOf(const std::string& log) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = log.find("\r\n"); end != std::string::npos; end = log.find("\r\n", start)) {
    lines.push_back(log.substr(start, end - start));
    start = end + 2;
  }
  if (start != log.size()) return std::nullopt;
  return lines;
}

// The numbers of the first and the last racing chat line the log holds; 0 and 0 for none.
std::pair<unsigned long, unsigned long> racerLinesIn(const std::vector<std::string>& log) {
  std::pair<unsigned long, unsigned long> numbers{0, 0};
  for (const std::string& line : log) {
    if (!line.starts_with(kRacerChat)) continue;
    const unsigned long number = std::stoul(line.substr(kRacerChat.size()));
    if (numbers.first == 0) numbers.first = number;
    numbers.second = std::max(numbers.second, number);
  }
  return numbers;
}

// The racer's chat lines from number `first` to `last`, in the order printed.
std::vector<std::string> racerLines(unsigned long first, unsigned long last) {
  std::vector<std::string> lines;
  for (unsigned long n = first; n != 0 && n <= last; ++n) lines.push_back(std::string(kRacerChat) + std::to_string(n));
  return lines;
}

// Depth first over which source the log's next line came from; `next` is how far each source has been used,
// `dead` the states already tried.
bool interleaves(const std::vector<std::string>& log, const std::vector<std::vector<std::string>>& sources,
                 std::vector<std::size_t>& next, std::set<std::vector<std::size_t>>& dead) {
  const std::size_t at = std::accumulate(next.begin(), next.end(), std::size_t{0});
  if (at == log.size()) {
    for (std::size_t s = 0; s < sources.size(); ++s) {
      if (next[s] != sources[s].size()) return false;
    }
    return true;
  }
  if (!dead.insert(next).second) return false;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    if (next[s] == sources[s].size() || sources[s][next[s]] != log[at]) continue;
    ++next[s];
    if (interleaves(log, sources, next, dead)) return true;
    --next[s];
  }
  return false;
}

bool interleavesWhole(const std::vector<std::string>& log, const std::vector<std::vector<std::string>>& sources) {
  std::vector<std::size_t> next(sources.size(), 0);
  std::set<std::vector<std::size_t>> dead;
  return interleaves(log, sources, next, dead);
}

// Whether the log interleaves the sources, all of `whole` and of each of `cut` only the lines from some line on:
// what is left of them once the log has begun afresh.
bool interleavesWithCuts(const std::vector<std::string>& log, std::vector<std::vector<std::string>> whole,
                         const std::vector<std::vector<std::string>>& cut) {
  if (cut.empty()) return interleavesWhole(log, whole);
  const std::vector<std::string>& next = cut.front();
  const std::vector<std::vector<std::string>> rest(cut.begin() + 1, cut.end());
  for (auto from = next.begin();; ++from) {
    whole.emplace_back(from, next.end());
    if (interleavesWithCuts(log, whole, rest)) return true;
    whole.pop_back();
    if (from == next.end()) return false;
  }
}

std::string listed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

// What logIsAsPrinted waits for, looked at once.
::testing::AssertionResult logIsNowAsPrinted(const StandinConsole& console, const std::vector<std::string>& printed) {
  const std::string log = console.log();
  const std::optional<std::vector<std::string>> lines = linesOf(log);
  if (!lines) return ::testing::AssertionFailure() << "the log's last line is unended:\n" << log;

  std::vector<std::string> echoes;
  for (const std::string& command : console.commands()) echoes.push_back(StandinConsole::echoLineOf(command));
  std::vector<std::string> chats;
  for (const ReceivedCommand& say : console.accepted()) chats.push_back(console.chatLineOf(say.text));
  const auto [firstRacerLine, lastRacerLine] = racerLinesIn(*lines);
  const std::vector<std::string> racing = racerLines(1, lastRacerLine);
  const std::vector<std::vector<std::string>> printedByOthers = {printed, echoes, chats};

  std::size_t printedInAll = 0;
  for (const std::vector<std::string>& source : printedByOthers) {
    for (const std::string& line : source) printedInAll += line.size() + 2;
  }
  for (const std::string& line : racing) printedInAll += line.size() + 2;
  const bool mayHaveBegunAfresh = printedInAll > kGameLogLimit;
  // Begun afresh, the log holds the racer's lines from its first on, with none left out.
  const bool asPrinted =
      mayHaveBegunAfresh
          ? interleavesWithCuts(*lines, {racerLines(firstRacerLine, lastRacerLine)}, printedByOthers)
          : interleavesWhole(*lines, {printed, echoes, chats, racing});
  if (asPrinted) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the log is not what was printed"
                                       << (mayHaveBegunAfresh ? " since it began afresh" : "") << "; it holds:\n"
                                       << listed(*lines) << "printed by the game:\n"
                                       << listed(printed) << "echoes of the commands received:\n"
                                       << listed(echoes) << "chat lines of the says taken:\n"
                                       << listed(chats);
}

}  // namespace

std::vector<std::string> shownLines(const std::string& printed) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = printed.find("\\n"); end != std::string::npos; end = printed.find("\\n", start)) {
    lines.push_back(test_support::withoutColourCodes(printed.substr(start, end - start)));
    start = end + 2;
  }
  lines.push_back(test_support::withoutColourCodes(printed.substr(start)));
  return lines;
}

std::string shownText(const std::string& printed) {
  std::string text;
  for (const std::string& line : shownLines(printed)) text += line + "\r\n";
  return text;
}

std::string answerLines(const StandinConsole& console, const std::string& sayCommand) {
  return StandinConsole::echoLineOf(sayCommand) + "\r\n" + console.chatLineOf(sayCommand) + "\r\n";
}

::testing::AssertionResult logIsAsPrinted(const StandinConsole& console, const std::vector<std::string>& printed,
                                          DWORD timeoutMs) {
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  test_support::waitUntil(
      [&] {
        result = logIsNowAsPrinted(console, printed);
        return static_cast<bool>(result);
      },
      timeoutMs);
  return result;
}

}  // namespace orvanta::harness
