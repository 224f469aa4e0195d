#pragma once
// The change rules of Text3, Text4, Label7 and Label8: each writes its setting the
// moment its control changes, whoever changed it.

#include <optional>
#include <string>

#include "vocabulary/poll_timer.h"
#include "vocabulary/settings_store.h"
#include "vocabulary/window_text.h"

namespace orvanta {

class ChangeRules {
 public:
  ChangeRules(SettingsStore& store, WindowText& window, PollTimer& timer)
      : store_(store), window_(window), timer_(timer) {}

  // Called synchronously by the shell after the text or caption of a field changed.
  // Fields without a rule are ignored.
  void onChange(Field field);

 private:
  void refreshRule();

  SettingsStore& store_;
  WindowText& window_;
  PollTimer& timer_;
  // The refresh text last accepted; none yet while the start-up sequence loads it.
  std::optional<std::string> lastValidRefresh_;
  // How deep the refresh rule is nested inside its own corrections. Only the
  // outermost run corrects, so a box that ignored a correction can't recurse.
  int refreshDepth_ = 0;
};

}  // namespace orvanta
