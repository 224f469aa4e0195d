#include "watcher/victim_values.h"

#include <algorithm>
#include <unordered_set>

namespace orvanta {
namespace {

constexpr std::string_view kKillsKey = "kills";

// As the profile functions count them: the C blanks and the end-of-file mark.
bool isProfileSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\x1A'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isProfileSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isProfileSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool equalsFolded(std::string_view text, std::string_view lowerCase) {
  if (text.size() != lowerCase.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lowerCase[i]) return false;
  }
  return true;
}

// The value without one pair of the same quotes around it, as the profile functions return it.
std::string_view unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Walks the file line by line: which section a line belongs to, and whether the profile functions read it.
class VictimFileWalk {
 public:
  void line(std::string_view text, std::vector<VictimValue>& values) {
    const std::string_view line = trimmed(text);
    const std::size_t close = line.rfind(']');
    if (!line.empty() && line.front() == '[' && close != std::string_view::npos) {
      startSection(trimmed(line.substr(1, close - 1)));
      return;
    }
    if (!reading_ || valueTaken_) return;
    // A key without "=" is found all the same, and has no value.
    const std::size_t equals = line.find('=');
    if (!equalsFolded(trimmed(line.substr(0, equals)), kKillsKey)) return;
    const std::string_view value = equals == std::string_view::npos ? "" : trimmed(line.substr(equals + 1));
    values.push_back({std::string(section_), std::string(unquoted(value))});
    valueTaken_ = true;
  }

 private:
  void startSection(std::string_view name) {
    section_ = name;
    std::string folded(name);
    foldCase(folded);
    // A lookup always finds the first of them, and never reads on into the others.
    reading_ = seen_.insert(std::move(folded)).second;
    valueTaken_ = false;
  }

  std::unordered_set<std::string> seen_;  // the sections met so far, folded
  std::string_view section_;
  bool reading_ = false;  // in a section a lookup finds; not ahead of the first
  bool valueTaken_ = false;
};

}  // namespace

std::vector<VictimValue> readVictimValues(std::string_view text) {
  std::vector<VictimValue> values;
  VictimFileWalk walk;
  while (!text.empty()) {
    std::size_t end = 0;
    // A CR alone ends a line as well.
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    walk.line(text.substr(0, end), values);
    text = text.substr(std::min(end + 1, text.size()));
  }
  return values;
}

void foldCase(std::string& name) {
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

std::string_view lookupName(std::string_view name) { return trimmed(name); }

}  // namespace orvanta
