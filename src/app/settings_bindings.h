#pragma once
// What shows and follows the settings while the program runs: the main window's
// boxes show each value and report the user's edits to it, and the poll timer
// runs at the interval taken.

#include <optional>
#include <string_view>

#include "ui/poll_timer.h"
#include "ui/window_text.h"
#include "vocabulary/settings.h"

namespace orvanta {

// The main window's control that shows the value; none for the death total, which
// no window shows.
std::optional<Field> boxOf(Setting setting);
// The value a box of the main window shows; none for the boxes that show no value.
std::optional<Setting> settingShownIn(Field box);

class BoxesShowSettings : public SettingsListener {
 public:
  BoxesShowSettings(Settings& settings, WindowText& window);

  // The user changed a box, which now holds `typed`; a box that shows no value is
  // none of the settings' business.
  void edited(Field box, std::string_view typed);

  // A box is written only when it does not hold the value already.
  void valueChanged(Setting setting, const std::string& text, bool typedAsIs) override;

 private:
  Settings& settings_;
  WindowText& window_;
};

class TimerFollowsSettings : public SettingsListener {
 public:
  TimerFollowsSettings(Settings& settings, PollTimer& timer);
  void intervalTaken(unsigned milliseconds) override { timer_.setInterval(milliseconds); }

 private:
  PollTimer& timer_;
};

}  // namespace orvanta
