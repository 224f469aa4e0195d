#pragma once
// The Options dialog: edits the two reply templates. Modeless and without owner;
// at most one at a time.

#include <windows.h>

#include <string>
#include <string_view>

#include "ui/options_window_form.h"
#include "ui/win32/form_window.h"
#include "vocabulary/settings.h"

namespace orvanta {

class OptionsWindow : public FormWindow, public OptionsBoxes {
 public:
  OptionsWindow(HINSTANCE instance, Settings& settings);

  // Creates and loads the dialog when it is not open, or shows the open one again;
  // either way it comes to the front.
  void show();

  std::string text(OptionsBox box) const override;
  void setText(OptionsBox box, std::string_view text) override;

 protected:
  void onCommand(int id, int code, HWND control) override;

 private:
  Settings& settings_;
};

}  // namespace orvanta
