#pragma once
// A window's place and size kept in the settings store, in a section of its own: its outer rectangle in the
// screen's pixels, as the system placed it, each edge as decimal text. Read back only where the window can be
// used there: whole numbers, at least its least size and at most the size of the work area its caption is on.

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "ui/form_layout.h"
#include "vocabulary/settings_store.h"

namespace orvanta {

class WindowPlacement {
 public:
  WindowPlacement(SettingsStore& store, std::string section) : store_(store), section_(std::move(section)) {}

  // The kept place when it is usable on one of the work areas (the monitors' areas without the task bar); nullopt
  // when none is kept or it is not, and the window takes its default place.
  std::optional<PixelRect> read(std::span<const PixelRect> workAreas, int leastWidth, int leastHeight) const;
  // False when the store could not take all of it.
  bool write(const PixelRect& place) const;

 private:
  SettingsStore& store_;
  std::string section_;
};

}  // namespace orvanta
