#pragma once
// Form2, the Options dialog, as data.

#include "ui/form_layout.h"

namespace orvanta {

inline constexpr const char* kOptionsWindowClass = "Orvanta.Form2";

const FormSpec& optionsWindowForm();

}  // namespace orvanta
