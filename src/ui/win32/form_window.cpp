#include "ui/win32/form_window.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "ui/win32/control_text.h"
#include "ui/win32/dpi.h"

namespace orvanta {
namespace {

// A fixed dialog frame: title bar with system menu and close box, no minimise or
// maximise box, no sizing border. No WS_CLIPCHILDREN: the client area is painted
// under the controls too, since a transparent label shows it.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME;

void initCommonControls() {
  static const bool done = [] {
    INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    return InitCommonControlsEx(&init) != FALSE;
  }();
  (void)done;
}

bool registerFormClass(HINSTANCE instance, const char* className, WNDPROC proc) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExA(instance, className, &existing)) return true;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, kProgramIconName);
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszClassName = className;
  return RegisterClassExA(&windowClass) != 0;
}

struct ControlClass {
  const char* name;
  DWORD style;
  DWORD exStyle;
};

// A transparent label directly on the window draws only its caption, so labels
// that overlap all show whole. One inside a frame is drawn in the frame's colour.
bool seeThrough(const ControlSpec& row) {
  return row.kind == ControlKind::Label && (row.settings & kTransparent) && row.containerId == 0;
}

ControlClass controlClass(const ControlSpec& row) {
  // Every control is a group of its own, so the arrow keys never carry the focus
  // onto a label.
  DWORD style = WS_CHILD | WS_VISIBLE | WS_GROUP | (seeThrough(row) ? 0 : WS_CLIPSIBLINGS);
  switch (row.kind) {
    case ControlKind::Label:
      return {"Static", style | SS_LEFT | SS_NOPREFIX, 0};
    case ControlKind::TextBox:
      style |= WS_TABSTOP | ES_LEFT;
      style |= (row.settings & kMultiLine) ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL;
      if (row.settings & kVerticalScrollBar) style |= WS_VSCROLL;
      if (row.settings & kReadOnly) style |= ES_READONLY;
      if (row.settings & kPassword) style |= ES_PASSWORD;
      return {"Edit", style, WS_EX_CLIENTEDGE};
    case ControlKind::Button:
      style |= WS_TABSTOP | BS_MULTILINE | ((row.settings & kDefaultButton) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
      return {"Button", style, 0};
    case ControlKind::Frame:
      return {"Button", style | BS_GROUPBOX, 0};
  }
  return {"Static", style, 0};
}

bool hasClass(HWND window, const char* className) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  return lstrcmpiA(name, className) == 0;
}

void setButtonType(HWND button, DWORD type) {
  const DWORD style = static_cast<DWORD>(GetWindowLongA(button, GWL_STYLE));
  const DWORD wanted = (style & ~static_cast<DWORD>(BS_TYPEMASK)) | type;
  if (wanted != style) SendMessageA(button, BM_SETSTYLE, wanted, TRUE);
}

}  // namespace

FormWindow::FormWindow(HINSTANCE instance, const FormSpec& form) : instance_(instance), form_(form) {}

FormWindow::~FormWindow() {
  if (hwnd_) {
    // The derived window is gone by now: detach first, so the messages that
    // destroying sends (focus loss, change notifications) reach no handler.
    unregisterDialogWindow(hwnd_);
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  releaseIcons();
}

bool FormWindow::create() {
  if (hwnd_) return true;
  initCommonControls();
  if (!registerFormClass(instance_, form_.windowClass, &FormWindow::windowProc)) return false;
  // Sized for the system DPI first; sizeWindow corrects it for the window's own.
  const unsigned guess = systemDpi();
  const SIZE size = windowSizeForClient(twipsToPixels(form_.clientWidthTwips, guess),
                                        twipsToPixels(form_.clientHeightTwips, guess), kFormStyle,
                                        kFormExStyle, guess);
  creating_ = true;
  CreateWindowExA(kFormExStyle, form_.windowClass, form_.caption, kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                  size.cx, size.cy, nullptr, nullptr, instance_, this);
  if (!hwnd_) {
    creating_ = false;
    return false;
  }
  dpi_ = windowDpi(hwnd_);
  fonts_.rebuild(dpi_);
  sizeWindow(nullptr);
  createControls();
  layOut();
  loadIcons();
  creating_ = false;
  registerDialogWindow(hwnd_, *this);
  afterMessage();
  return true;
}

HWND FormWindow::control(int id) const { return hwnd_ ? GetDlgItem(hwnd_, id) : nullptr; }

void FormWindow::createControls() {
  for (const ControlSpec& row : form_.controls) {
    const ControlClass kind = controlClass(row);
    HWND control = CreateWindowExA(kind.exStyle, kind.name, row.text, kind.style, 0, 0, 0, 0, hwnd_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), instance_, nullptr);
    if (!control || row.kind != ControlKind::TextBox) continue;
    SendMessageA(control, EM_SETLIMITTEXT, 0, 0);  // no box has a length limit
    if (row.settings & kPassword) SendMessageA(control, EM_SETPASSWORDCHAR, '*', 0);
  }
}

void FormWindow::layOut() {
  for (const ControlSpec& row : form_.controls) {
    if (HWND control = this->control(row.id)) {
      SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.font(row.font)), FALSE);
      placeControl(row);
    }
  }
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void FormWindow::placeControl(const ControlSpec& row) {
  HWND control = this->control(row.id);
  PixelRect place = toPixels(clientTwips(form_, row), dpi_);
  if (row.settings & kAutoSize) {
    // The table gives the size the caption had when the window was drawn; a caption
    // that the font at this DPI makes wider still shows whole.
    const std::string caption = controlText(control);
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, fonts_.font(row.font));
    RECT extent{0, 0, 0, 0};
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &extent,
              DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    place.width = std::max(place.width, static_cast<int>(extent.right));
    place.height = std::max(place.height, static_cast<int>(extent.bottom));
  }
  SetWindowPos(control, nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::captionChanged(int id) {
  const ControlSpec* row = findControl(form_, id);
  if (!row) return;
  HWND label = control(id);
  RECT before{};
  GetWindowRect(label, &before);
  if (row->settings & kAutoSize) placeControl(*row);
  if (seeThrough(*row)) {
    // Nothing of the label covers the old caption: the window repaints behind it.
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&before), 2);
    RedrawWindow(hwnd_, &before, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
}

void FormWindow::sizeWindow(const RECT* suggested) {
  const int clientWidth = twipsToPixels(form_.clientWidthTwips, dpi_);
  const int clientHeight = twipsToPixels(form_.clientHeightTwips, dpi_);
  SIZE size = windowSizeForClient(clientWidth, clientHeight, kFormStyle, kFormExStyle, dpi_);
  windowSize_ = size;
  if (suggested) {
    SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The frame the system really draws may differ from the computed one (a window
  // that is not told its own DPI); the client area is what must come out exact.
  RECT client{};
  GetClientRect(hwnd_, &client);
  const int dx = clientWidth - client.right;
  const int dy = clientHeight - client.bottom;
  if (dx != 0 || dy != 0) {
    windowSize_ = SIZE{size.cx + dx, size.cy + dy};
    SetWindowPos(hwnd_, nullptr, 0, 0, windowSize_.cx, windowSize_.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void FormWindow::loadIcons() {
  releaseIcons();
  const auto load = [&](int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageA(instance_, kProgramIconName, IMAGE_ICON,
                                         systemMetricForDpi(widthMetric, dpi_),
                                         systemMetricForDpi(heightMetric, dpi_), LR_DEFAULTCOLOR));
  };
  bigIcon_ = load(SM_CXICON, SM_CYICON);
  smallIcon_ = load(SM_CXSMICON, SM_CYSMICON);
  if (bigIcon_) SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
  if (smallIcon_) SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
}

void FormWindow::releaseIcons() {
  if (bigIcon_) DestroyIcon(bigIcon_);
  if (smallIcon_) DestroyIcon(smallIcon_);
  bigIcon_ = smallIcon_ = nullptr;
}

void FormWindow::focusControl(int id) {
  if (HWND target = control(id)) SetFocus(target);
}

void FormWindow::clickButton(int id) {
  if (HWND button = control(id)) {
    SendMessageA(hwnd_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  }
}

HWND FormWindow::defaultButton() const {
  for (const ControlSpec& row : form_.controls) {
    if (row.settings & kDefaultButton) return control(row.id);
  }
  return nullptr;
}

bool FormWindow::isPushButton(HWND window) const {
  if (!window || GetParent(window) != hwnd_ || !hasClass(window, "Button")) return false;
  const DWORD type = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool FormWindow::preTranslate(const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
      // No button is the cancel button, so Esc does nothing. It must not reach the
      // dialog manager or a multi-line box, which would close the window.
      if (message.wParam == VK_ESCAPE) return true;
      if (message.wParam == VK_RETURN) return pressEnter(message.hwnd);
      return false;
    case WM_CHAR:
      // Enter was handled as a key; its character must not reach a box. Ctrl+Enter
      // types a line feed, which a multi-line box takes as its line break.
      return message.wParam == VK_ESCAPE || message.wParam == '\r';
    default:
      return false;
  }
}

bool FormWindow::pressEnter(HWND focus) {
  if (isPushButton(focus)) {
    clickButton(GetDlgCtrlID(focus));
    return true;
  }
  const ControlSpec* row = focus && GetParent(focus) == hwnd_ ? findControl(form_, GetDlgCtrlID(focus)) : nullptr;
  const bool takesLineBreaks = row && row->kind == ControlKind::TextBox && (row->settings & kMultiLine) &&
                               !(row->settings & kReadOnly);
  if (takesLineBreaks && GetKeyState(VK_CONTROL) < 0) return false;
  if (HWND button = defaultButton()) clickButton(GetDlgCtrlID(button));
  return true;
}

void FormWindow::afterMessage() {
  // As in a dialog: a focused button is the one Enter presses and is drawn so;
  // otherwise the window's default button is.
  HWND standard = defaultButton();
  if (!standard) return;
  HWND focus = GetFocus();
  HWND wanted = isPushButton(focus) ? focus : standard;
  if (wanted == shownDefault_) return;
  for (const ControlSpec& row : form_.controls) {
    HWND button = control(row.id);
    if (row.kind == ControlKind::Button && button != wanted) setButtonType(button, BS_PUSHBUTTON);
  }
  setButtonType(wanted, BS_DEFPUSHBUTTON);
  shownDefault_ = wanted;
}

void FormWindow::nextControl(WPARAM wParam, LPARAM lParam) {
  HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                               : GetNextDlgTabItem(hwnd_, GetFocus(), wParam != 0 ? TRUE : FALSE);
  if (!target || GetParent(target) != hwnd_ || !(GetWindowLongA(target, GWL_STYLE) & WS_TABSTOP)) return;
  if (!LOWORD(lParam) && (SendMessageA(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)) {
    SendMessageA(target, EM_SETSEL, 0, -1);
  }
  SetFocus(target);
}

LRESULT FormWindow::staticColours(HDC dc, HWND control) const {
  const ControlSpec* row = findControl(form_, GetDlgCtrlID(control));
  if (row && seeThrough(*row)) {
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
  }
  int background = COLOR_BTNFACE;
  if (row && row->kind == ControlKind::TextBox) {
    background = COLOR_WINDOW;  // a read-only box looks like any other box
  } else if (row && (row->settings & kCaptionTextBackground)) {
    background = COLOR_CAPTIONTEXT;
  } else if (row && (row->settings & kTransparent) && row->containerId != 0) {
    const ControlSpec* container = findControl(form_, row->containerId);
    if (container && (container->settings & kCaptionTextBackground)) background = COLOR_CAPTIONTEXT;
  }
  SetTextColor(dc, GetSysColor(background == COLOR_WINDOW ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(background));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

bool FormWindow::onMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

LRESULT CALLBACK FormWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    self->hwnd_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!self) return DefWindowProcA(window, message, wParam, lParam);
  return self->handleMessage(message, wParam, lParam);
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (message != WM_NCDESTROY && onMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_COMMAND:
      if (lParam != 0 && !creating_ &&
          !(HIWORD(wParam) == EN_CHANGE && reinterpret_cast<HWND>(lParam) == writingControl_)) {
        onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      }
      return 0;  // IDOK and IDCANCEL from the dialog manager do nothing
    case WM_CTLCOLORSTATIC:
      return staticColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case DM_GETDEFID:
      if (HWND button = defaultButton()) return MAKELRESULT(GetDlgCtrlID(button), DC_HASDEFID);
      return 0;
    case DM_SETDEFID:
      return TRUE;  // the default button is fixed
    case WM_NEXTDLGCTL:
      nextControl(wParam, lParam);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus)) savedFocus_ = focus;
        return 0;
      }
      if (HIWORD(wParam) != 0) return 0;  // activated while minimised
      [[fallthrough]];
    case WM_SETFOCUS:
      // Back to the control that had the focus, as a dialog does.
      if (savedFocus_ && IsWindow(savedFocus_) && IsChild(hwnd_, savedFocus_)) {
        SetFocus(savedFocus_);
      } else {
        focusControl(form_.firstFocusId);
      }
      return 0;
    case WM_GETMINMAXINFO: {
      // The client area has its fixed size even on a screen too small to show it all.
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMaxTrackSize.x = std::max(limits->ptMaxTrackSize.x, windowSize_.cx);
      limits->ptMaxTrackSize.y = std::max(limits->ptMaxTrackSize.y, windowSize_.cy);
      limits->ptMaxSize.x = std::max(limits->ptMaxSize.x, windowSize_.cx);
      limits->ptMaxSize.y = std::max(limits->ptMaxSize.y, windowSize_.cy);
      return 0;
    }
    case WM_DPICHANGED:
      dpi_ = HIWORD(wParam);
      fonts_.rebuild(dpi_);
      sizeWindow(reinterpret_cast<const RECT*>(lParam));
      layOut();
      loadIcons();
      return 0;
    case WM_NCDESTROY:
      unregisterDialogWindow(hwnd_);
      SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      savedFocus_ = shownDefault_ = nullptr;
      releaseIcons();
      return 0;
    default:
      return DefWindowProcA(hwnd_, message, wParam, lParam);
  }
}

}  // namespace orvanta
