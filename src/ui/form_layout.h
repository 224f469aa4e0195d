#pragma once
// The words the form tables are written in. Each table holds every control of its
// form (the main window; the Options dialog) as data: role, name, text, place, size,
// focus order, settings and font; the Win32 windows are built from these tables and
// nothing else. Places are in twips and fonts in points, which become pixels here
// at the window's DPI.
//
// A control's name in its form ("Text3", "Command13") fixes its kind and its control
// ID (GetDlgCtrlID / GetDlgItem), the same scheme in every window: each kind of name
// has a base of its own (kSlotKinds), and the number the name ends in is added to
// it. No ID is IDOK or IDCANCEL: neither window has an OK or a cancel button. Labels
// are static controls ("Static"), text boxes edit controls ("Edit"), buttons and the
// frame button controls ("Button"; the frame is a group box), list views report-style
// list views ("SysListView32") and charts static controls that their window draws.
// A sizable form's controls follow its client area's growth edge by edge. Each form's own file
// holds its table and window class, the main window's also the ID of its poll timer
// and what each of its buttons does.

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "ui/control_roles.h"

namespace orvanta {

// Units of 1/1440 inch (15 make one pixel at 96 DPI).
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Twips to pixels at dpi, rounded to the nearest pixel (halves away from zero).
int twipsToPixels(int twips, unsigned dpi);
// Edges are scaled, not sizes, so that controls that touch in twips touch in pixels.
PixelRect toPixels(const TwipsRect& rect, unsigned dpi);
// The LOGFONT height for a point size at dpi: negative, a character height in pixels.
int fontHeightPixels(int centipoints, unsigned dpi);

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

enum class ControlKind { Label, TextBox, Button, Frame, ListView, Chart };

// A kind of control name: the name's first part, the kind of control it names and
// the base its number is added to for the control ID.
struct SlotKind {
  std::string_view prefix;
  ControlKind kind;
  int idBase;
};

inline constexpr SlotKind kSlotKinds[] = {
    {"Text", ControlKind::TextBox, 100},
    {"Command", ControlKind::Button, 200},
    {"Label", ControlKind::Label, 300},
    {"Frame", ControlKind::Frame, 400},
    {"ListView", ControlKind::ListView, 500},
    {"Chart", ControlKind::Chart, 600},
};

struct ControlSlot {
  ControlKind kind = ControlKind::Label;
  int id = 0;  // 0: the name follows no kind of kSlotKinds
};

// The kind and control ID that a control's name in its form gives it.
constexpr ControlSlot slotOf(std::string_view name) {
  for (const SlotKind& slot : kSlotKinds) {
    if (!name.starts_with(slot.prefix) || name.size() == slot.prefix.size()) continue;
    int number = 0;
    for (char digit : name.substr(slot.prefix.size())) {
      if (digit < '0' || digit > '9') return {};
      number = number * 10 + (digit - '0');
    }
    return {slot.kind, slot.idBase + number};
  }
  return {};
}

// Settings of a control, combined as bits.
enum ControlSetting : unsigned {
  kMultiLine = 1u << 0,
  kVerticalScrollBar = 1u << 1,
  kReadOnly = 1u << 2,
  kPassword = 1u << 3,       // every character shown as '*'
  kDefaultButton = 1u << 4,  // pressed by Enter unless another button has the focus
  kAutoSize = 1u << 5,       // a label that grows to show its whole caption
  kTransparent = 1u << 6,    // a label that shows what lies behind it
  kCaptionTextBackground = 1u << 7,  // background in the system colour of caption text (9)
};

inline constexpr int kNoTabStop = -1;

// How far each edge of a control moves as a sizable window's client area grows past its form's size: a share of
// the growth in percent. 0 keeps the edge where the table puts it, 100 keeps its distance from the far side.
struct EdgeFollow {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct ControlSpec {
  constexpr ControlSpec(ControlRole role, const char* name, const char* text, TwipsRect twips, int tab,
                        unsigned settings = 0, ControlFont font = ControlFont::Default,
                        const char* container = nullptr)
      : role(role),
        name(name),
        id(slotOf(name).id),
        kind(slotOf(name).kind),
        text(text),
        twips(twips),
        tab(tab),
        settings(settings),
        font(font),
        containerId(container ? slotOf(container).id : 0) {}

  // The same control, following a sizable window's growth so.
  constexpr ControlSpec following(EdgeFollow edges) const {
    ControlSpec moved = *this;
    moved.follow = edges;
    return moved;
  }

  ControlRole role;
  const char* name;  // the form's own name for the control, which gives its ID and kind
  int id;
  ControlKind kind;
  const char* text;
  TwipsRect twips;  // from the client area's corner, or from the container's
  int tab;          // number in the focus order; kNoTabStop for labels and the frame
  unsigned settings;
  ControlFont font;
  int containerId;  // a frame whose corner `twips` is measured from; 0: the client area
  EdgeFollow follow{};
};

// The ID of the control with the role; 0 when no control has it.
constexpr int controlIdWithRole(std::span<const ControlSpec> controls, const ControlRole& role) {
  for (const ControlSpec& control : controls) {
    if (control.role == role) return control.id;
  }
  return 0;
}

// A fixed form keeps its client area's size; a sizable one can grow from it (its smallest size) and closes on Esc.
enum class FormFrame { Fixed, Sizable };

struct FormSpec {
  const char* name;
  const char* windowClass;
  const char* caption;
  int clientWidthTwips;
  int clientHeightTwips;
  // In creation order, which is the focus order of the controls that take the focus.
  std::span<const ControlSpec> controls;
  int firstFocusId;
  FormFrame frame = FormFrame::Fixed;
};

const ControlSpec* findControl(const FormSpec& form, int id);

// The role of the control with the ID when it is a Role: a Button, a Field or an OptionsBox.
template <typename Role>
std::optional<Role> roleOfControl(const FormSpec& form, int id) {
  const ControlSpec* control = findControl(form, id);
  const Role* role = control ? std::get_if<Role>(&control->role) : nullptr;
  return role ? std::optional<Role>(*role) : std::nullopt;
}

// The control's rectangle measured from the client area's corner (a control inside a
// frame is placed at the frame's corner plus its own offset).
TwipsRect clientTwips(const FormSpec& form, const ControlSpec& control);

// The control's place in pixels at dpi in a client area `growth` pixels wider and taller than the form's own.
PixelRect placeInClient(const FormSpec& form, const ControlSpec& control, unsigned dpi, int growthX, int growthY);

}  // namespace orvanta
