#include "watcher/kept_counts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "vocabulary/numbers.h"

namespace orvanta {
namespace {

constexpr const char* kCountKey = "count";
constexpr const char* kVictimKey = "victim";
constexpr const char* kKillsKey = "kills";
constexpr const char* kPlannedKey = "planned";

// Beyond this a double no longer holds every whole number.
constexpr double kLargestWholeCount = 9007199254740992.0;

// A number of entries or of kills as this program writes it; nullopt for anything else.
std::optional<std::size_t> wholeCount(const StoredSetting& stored) {
  if (stored.kind != StoredSetting::Kind::text) return std::nullopt;
  const std::optional<double> number = wholeNumber(stored.text);
  if (!number || !(*number >= 0 && *number <= kLargestWholeCount) || *number != std::floor(*number)) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(*number);
}

}  // namespace

std::vector<KeptCounts::Entry> KeptCounts::read(std::size_t most) {
  const std::size_t count = wholeCount(store_.readSetting(kKeptCountsSection, kCountKey)).value_or(0);
  keepsAny_ = count > 0;
  std::vector<Entry> entries;
  for (std::size_t number = 1; number <= std::min(count, most); ++number) {
    const std::string n = std::to_string(number);
    const std::optional<std::size_t> kills = wholeCount(store_.readSetting(kKeptCountsSection, kKillsKey + n));
    const StoredSetting victim = store_.readSetting(kKeptCountsSection, kVictimKey + n);
    const StoredSetting planned = store_.readSetting(kKeptCountsSection, kPlannedKey + n);
    // Without its victim or its planned value an entry could only be added to the wrong victim, or twice.
    if (!kills || *kills == 0 || victim.kind != StoredSetting::Kind::text ||
        planned.kind != StoredSetting::Kind::text) {
      continue;
    }
    entries.push_back({number, {victim.text, *kills, planned.text}});
  }
  return entries;
}

bool KeptCounts::notePlanned(std::size_t number, const std::string& value) {
  return write(kPlannedKey + std::to_string(number), value);
}

void KeptCounts::forget(std::size_t number) {
  // An entry that stays because this fails is told apart by its planned value, noted before the write.
  write(kKillsKey + std::to_string(number), "0");
}

void KeptCounts::keep(const std::vector<KeptCount>& counts) {
  // A store that never kept any gets no section for none.
  if (counts.empty() && !keepsAny_) return;
  // No entry counts while they change: a crash meanwhile loses them rather than have them added twice.
  if (!write(kCountKey, "0")) return;
  std::size_t kept = 0;
  for (const KeptCount& count : counts) {
    const std::string n = std::to_string(kept + 1);
    if (!write(kVictimKey + n, count.section) || !write(kKillsKey + n, std::to_string(count.kills)) ||
        !write(kPlannedKey + n, count.planned)) {
      break;
    }
    ++kept;
  }
  keepsAny_ = kept > 0 && write(kCountKey, std::to_string(kept));
}

bool KeptCounts::write(const std::string& key, const std::string& text) {
  return store_.writeSetting(kKeptCountsSection, key, text);
}

}  // namespace orvanta
