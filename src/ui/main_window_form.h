#pragma once
// The main window (form "Form1") as data, and which of its controls holds each field.

#include <optional>

#include "ui/form_layout.h"
#include "vocabulary/window_text.h"

namespace orvanta {

inline constexpr const char* kMainWindowClass = "Orvanta.Form1";
inline constexpr unsigned kPollTimerId = 1;

const FormSpec& mainWindowForm();

// The control of the main window that holds a field's text or caption.
int controlIdOf(Field field);
std::optional<Field> fieldOfControl(int id);

}  // namespace orvanta
