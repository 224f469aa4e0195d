/*
 * Turns a window's rectangle into four text settings and back. Writing checks nothing; reading
 * checks each number, then the least size, then the work areas, and gives a whole rectangle or
 * none.
 */
#include "ui/window_placement.h"

#include <array>
#include <charconv>
#include <string_view>
#include <system_error>

namespace orvanta {
namespace {

// Paired by index with the edges in read() and write(), so the order must match theirs.
constexpr std::array kKeys{"left", "top", "width", "height"};

// A whole decimal number, nothing before or after it.
std::optional<int> wholeInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The right and bottom edges are outside: an area from 0 of width 1920 holds x 1919, not 1920.
bool contains(const PixelRect& area, int x, int y) {
  return x >= area.left && x < area.left + area.width && y >= area.top && y < area.top + area.height;
}

// The window can be moved by its caption, whose middle is on the area, and fits the area.
bool usableOn(const PixelRect& place, const PixelRect& area) {
  // Part may hang off the side: left -300 with width 800 puts the middle at 100, on an area that
  // starts at 0.
  return contains(area, place.left + place.width / 2, place.top) && place.width <= area.width &&
         place.height <= area.height;
}

}  // namespace

std::optional<PixelRect> WindowPlacement::read(std::span<const PixelRect> workAreas, int leastWidth,
                                               int leastHeight) const {
  std::array<int, kKeys.size()> edges{};
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const StoredSetting stored = store_.readSetting(section_, kKeys[i]);
    const std::optional<int> value =
        stored.kind == StoredSetting::Kind::text ? wholeInteger(stored.text) : std::nullopt;
    if (!value) return std::nullopt;
    edges[i] = *value;
  }
  const PixelRect place{edges[0], edges[1], edges[2], edges[3]};
  if (place.width < leastWidth || place.height < leastHeight) return std::nullopt;
  for (const PixelRect& area : workAreas) {
    if (usableOn(place, area)) return place;
  }
  return std::nullopt;
}

bool WindowPlacement::write(const PixelRect& place) const {
  const std::array<int, kKeys.size()> edges{place.left, place.top, place.width, place.height};
  bool written = true;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    // The write stands before &&, so a failed key doesn't keep the later ones from being written.
    written = store_.writeSetting(section_, kKeys[i], std::to_string(edges[i])) && written;
  }
  return written;
}

}  // namespace orvanta
