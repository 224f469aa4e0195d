#pragma once
// The Options dialog (form "Form2") as data.

#include "ui/form_layout.h"

namespace orvanta {

inline constexpr const char* kOptionsWindowClass = "Orvanta.Form2";

const FormSpec& optionsWindowForm();

}  // namespace orvanta
