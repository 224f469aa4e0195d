#pragma once
// The words the form tables are written in. Each table holds every control of its
// form (Form1, the main window; Form2, the Options dialog) as data: kind, text, place,
// size, focus order, settings and font; the Win32 windows are built from these tables
// and nothing else. Places are in twips and fonts in points, which become pixels here
// at the window's DPI.
//
// Control IDs (GetDlgCtrlID / GetDlgItem) are fixed by kind and number, the same
// scheme in both windows:
//   TextN    -> 100 + N   (Form1: Text1 = 101 ... Text10 = 110; Form2: Text1 = 101, Text2 = 102)
//   CommandN -> 200 + N   (Form1: Command1 = 201 ... Command16 = 216)
//   LabelN   -> 300 + N   (Form1: Label1 = 301 ... Label13 = 313; Form2: Label1 = 301 ... Label6 = 306)
//   Frame1   -> 401       (Form1)
// No control uses 1 or 2 (IDOK, IDCANCEL): neither window has an OK or a cancel button.
// Labels are static controls ("Static"), text boxes edit controls ("Edit"), buttons and
// the frame button controls ("Button"; the frame is a group box). Each form's own file
// holds its table and window class, Form1's also the ID of its poll timer and what
// each of its buttons does.

#include <span>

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

namespace control_id {
inline constexpr int kText = 100;
inline constexpr int kCommand = 200;
inline constexpr int kLabel = 300;
inline constexpr int kFrame = 400;
}  // namespace control_id

constexpr int textId(int number) { return control_id::kText + number; }
constexpr int commandId(int number) { return control_id::kCommand + number; }
constexpr int labelId(int number) { return control_id::kLabel + number; }
constexpr int frameId(int number) { return control_id::kFrame + number; }

enum class ControlKind { Label, TextBox, Button, Frame };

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

struct ControlSpec {
  const char* name;
  int id;
  ControlKind kind;
  const char* text;
  TwipsRect twips;  // from the client area's corner, or from the container's
  int tab;          // number in the focus order; kNoTabStop for labels and the frame
  unsigned settings = 0;
  ControlFont font = ControlFont::Default;
  int containerId = 0;  // a frame whose corner `twips` is measured from; 0: the client area
};

struct FormSpec {
  const char* name;
  const char* windowClass;
  const char* caption;
  int clientWidthTwips;
  int clientHeightTwips;
  // In creation order, which is the focus order of the controls that take the focus.
  std::span<const ControlSpec> controls;
  int firstFocusId;
};

const ControlSpec* findControl(const FormSpec& form, int id);

// The control's rectangle measured from the client area's corner (a control inside a
// frame is placed at the frame's corner plus its own offset).
TwipsRect clientTwips(const FormSpec& form, const ControlSpec& control);

}  // namespace orvanta
