#include "app/change_rules.h"

#include "app/refresh_interval.h"
#include "vocabulary/numbers.h"
#include "vocabulary/settings_keys.h"

namespace orvanta {
namespace {

class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

}  // namespace

void ChangeRules::onChange(Field field) {
  switch (field) {
    case Field::PlayerName:
      store_.writeSetting(kProgramSection, kNameKey, window_.text(Field::PlayerName));
      break;
    case Field::SaberTemplate:
      store_.writeSetting(kMessagesSection, kSaberMessageKey, window_.text(Field::SaberTemplate));
      break;
    case Field::KickTemplate:
      store_.writeSetting(kMessagesSection, kKickMessageKey, window_.text(Field::KickTemplate));
      break;
    case Field::RefreshMs:
      refreshRule();
      break;
    default:
      break;
  }
}

void ChangeRules::refreshRule() {
  DepthGuard guard(refreshDepth_);
  const bool outermost = refreshDepth_ == 1;

  // Each correction is a change of the box in its own right: the rule runs again,
  // nested, on the corrected text before this run goes on with it.
  if (outermost) {
    if (leadingNumber(window_.text(Field::RefreshMs)) > kMaxRefresh) window_.setText(Field::RefreshMs, "9999");
    std::optional<double> whole = wholeNumber(window_.text(Field::RefreshMs));
    if (whole && *whole == 0.0) window_.setText(Field::RefreshMs, "1");
  }

  const std::string text = window_.text(Field::RefreshMs);
  const std::optional<unsigned> interval = refreshIntervalOf(text);
  if (!interval) {
    // Half-typed or unusable text stays in the box for the user to finish; the
    // store and the timer keep the last good value. Only while none was ever
    // loaded does the box fall back to the default, so the timer has one.
    if (!lastValidRefresh_ && outermost) window_.setText(Field::RefreshMs, kDefaultRefresh);
    return;
  }

  lastValidRefresh_ = text;
  store_.writeSetting(kProgramSection, kRefreshKey, text);
  timer_.setInterval(*interval);
}

}  // namespace orvanta
