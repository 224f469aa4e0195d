#pragma once
// The fonts of the layout's controls.

namespace orvanta {

enum class ControlFont { Default, Arial975Bold, Arial825Bold, MsSansSerif825Bold };

struct FontSpec {
  const char* face;
  int centipoints;  // 825 = 8.25 pt
  bool bold;
};

// The window's own font for every control without a font of its own: the 8-point
// sans serif that the layout's label and button sizes were drawn for.
inline constexpr FontSpec kDefaultFont{"MS Sans Serif", 800, false};

// The face, size and weight of a control font.
FontSpec fontSpec(ControlFont font);

}  // namespace orvanta
