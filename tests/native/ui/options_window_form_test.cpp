#include "ui/options_window_form.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/settings_bindings.h"
#include "support/fakes.h"

namespace orvanta {
namespace {

using testing::FakeWindow;
using testing::InMemoryStore;

// The Options dialog's two boxes: a change of either runs the dialog's change handling at once.
class FakeOptionsBoxes : public OptionsBoxes {
 public:
  explicit FakeOptionsBoxes(Settings& settings) : settings_(settings) {}
  std::string text(OptionsBox box) const override {
    auto it = texts.find(box);
    // A box not filled yet reads as empty, which is the state of the second box while loading
    // fills the first.
    return it == texts.end() ? std::string() : it->second;
  }
  void setText(OptionsBox box, std::string_view text) override {
    // The text is stored before the handler runs, because the handler is given this object and may
    // read the box back.
    texts[box] = std::string(text);
    order.push_back(box);
    optionsBoxChanged(box, *this, settings_);
  }

  std::map<OptionsBox, std::string> texts;
  std::vector<OptionsBox> order;

 private:
  // Not owned: the settings must outlive the boxes.
  Settings& settings_;
};

class OptionsDialogTest : public ::testing::Test {
 protected:
  OptionsDialogTest() {
    // The store must hold the templates before the two loads below read them.
    store.values = {{{"messages", "sabermsg"}, "saber %n"}, {{"messages", "kickmsg"}, "kick %n"}};
    settings.load(Setting::SaberTemplate);
    settings.load(Setting::KickTemplate);
  }

  InMemoryStore store;
  FakeWindow window;
  Settings settings{store};
  BoxesShowSettings mainWindowBoxes{settings, window};
  FakeOptionsBoxes boxes{settings};
};

// Filling the first box runs the change handling while the second is still empty. If that handling
// saved both boxes, the kick template would be overwritten with an empty text before it was shown.
TEST_F(OptionsDialogTest, LoadShowsTheTemplatesAndLeavesThemAsTheyWere) {
  loadOptions(settings, boxes);

  EXPECT_EQ(boxes.order, (std::vector<OptionsBox>{OptionsBox::SaberTemplate, OptionsBox::KickTemplate}));
  EXPECT_EQ(boxes.text(OptionsBox::SaberTemplate), "saber %n");
  EXPECT_EQ(boxes.text(OptionsBox::KickTemplate), "kick %n");
  EXPECT_EQ(window.text(Field::SaberTemplate), "saber %n");
  EXPECT_EQ(window.text(Field::KickTemplate), "kick %n");
  EXPECT_EQ(store.value("messages", "sabermsg"), "saber %n");
  EXPECT_EQ(store.value("messages", "kickmsg"), "kick %n");
}

TEST_F(OptionsDialogTest, EveryEditReachesTheLabelAndTheStoreAtOnce) {
  const struct {
    OptionsBox box;
    const char* text;
    Field label;
    const char* key;
  } edits[] = {
      {OptionsBox::SaberTemplate, "saber %n!", Field::SaberTemplate, "sabermsg"},
      {OptionsBox::SaberTemplate, "no placeholders, %x %", Field::SaberTemplate, "sabermsg"},
      {OptionsBox::KickTemplate, " ", Field::KickTemplate, "kickmsg"},
      {OptionsBox::KickTemplate, "", Field::KickTemplate, "kickmsg"},
  };
  loadOptions(settings, boxes);
  for (const auto& edit : edits) {
    // Drops the writes made by loading and by earlier edits, so the count below belongs to this
    // edit alone.
    store.writes.clear();
    boxes.setText(edit.box, edit.text);
    EXPECT_EQ(window.text(edit.label), edit.text);
    ASSERT_EQ(store.writes.size(), 1u) << edit.text;
    EXPECT_EQ(store.writes[0].first, std::string("messages/") + edit.key);
    // Texts go through as typed: a lone space isn't trimmed, an empty text is stored as empty, and
    // stray percent signs are kept.
    EXPECT_EQ(store.writes[0].second, edit.text);
  }
  EXPECT_EQ(store.value("messages", "sabermsg"), "no placeholders, %x %");
  EXPECT_EQ(store.value("messages", "kickmsg"), "");

  // Reopened, the dialog shows the last edits.
  FakeOptionsBoxes reopened(settings);
  // These boxes start empty and share only the settings, so what they show must come from there.
  loadOptions(settings, reopened);
  EXPECT_EQ(reopened.text(OptionsBox::SaberTemplate), "no placeholders, %x %");
  EXPECT_EQ(reopened.text(OptionsBox::KickTemplate), "");
}

}  // namespace
}  // namespace orvanta
