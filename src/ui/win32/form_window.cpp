#include "ui/win32/form_window.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "ui/win32/control_text.h"

namespace orvanta {
namespace {

// A fixed dialog frame: title bar with system menu and close box, no minimise or
// maximise box, no sizing border. No WS_CLIPCHILDREN: the client area is painted
// under the controls too, since a transparent label shows it.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME;
// A sizable window has no transparent label, so it leaves its controls to paint themselves, which keeps them from
// flickering as it is sized.
constexpr DWORD kSizableStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kSizableExStyle = 0;

bool sizable(const FormSpec& form) { return form.frame == FormFrame::Sizable; }
DWORD styleOf(const FormSpec& form) { return sizable(form) ? kSizableStyle : kFormStyle; }
DWORD exStyleOf(const FormSpec& form) { return sizable(form) ? kSizableExStyle : kFormExStyle; }

void initCommonControls() {
  static const bool done = [] {
    INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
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
    case ControlKind::ListView:
      // Its window gives the rows as they are drawn (LVS_OWNERDATA), so that any number shows at once.
      return {WC_LISTVIEWA, style | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
              WS_EX_CLIENTEDGE};
    case ControlKind::Chart:
      return {"Static", style | SS_OWNERDRAW, WS_EX_CLIENTEDGE};  // drawn by its window (WM_DRAWITEM)
  }
  return {"Static", style, 0};
}

}  // namespace

FormWindow::FormWindow(HINSTANCE instance, const FormSpec& form)
    : instance_(instance), form_(form), keyboard_(form) {}

FormWindow::~FormWindow() {
  if (hwnd_) {
    // The derived window is gone by now: detach first, so the messages that
    // destroying sends (focus loss, change notifications) reach no handler.
    keyboard_.detach();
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
                                        twipsToPixels(form_.clientHeightTwips, guess), styleOf(form_),
                                        exStyleOf(form_), guess);
  creating_ = true;
  CreateWindowExA(exStyleOf(form_), form_.windowClass, form_.caption, styleOf(form_), CW_USEDEFAULT, CW_USEDEFAULT,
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
  // The default button is drawn as such before the first key comes.
  keyboard_.afterMessage();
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
    }
  }
  placeControls();
}

void FormWindow::placeControls() {
  for (const ControlSpec& row : form_.controls) {
    if (control(row.id)) placeControl(row);
  }
  InvalidateRect(hwnd_, nullptr, TRUE);
  laidOut();
}

SIZE FormWindow::growth() const {
  if (!sizable(form_)) return SIZE{0, 0};
  RECT client{};
  GetClientRect(hwnd_, &client);
  return SIZE{std::max(0L, client.right - twipsToPixels(form_.clientWidthTwips, dpi_)),
              std::max(0L, client.bottom - twipsToPixels(form_.clientHeightTwips, dpi_))};
}

void FormWindow::placeControl(const ControlSpec& row) {
  HWND control = this->control(row.id);
  const SIZE grown = growth();
  PixelRect place = placeInClient(form_, row, dpi_, grown.cx, grown.cy);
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
  SIZE size = windowSizeForClient(clientWidth, clientHeight, styleOf(form_), exStyleOf(form_), dpi_);
  windowSize_ = size;
  if (sizable(form_)) {
    // The form's size is the least; the system's suggestion at a new DPI keeps what the user made of it.
    if (suggested) {
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
      SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return;
  }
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

void FormWindow::limitSize(MINMAXINFO& limits) const {
  if (sizable(form_)) {
    // No smaller than the form, whose controls would overlap.
    limits.ptMinTrackSize = POINT{windowSize_.cx, windowSize_.cy};
    return;
  }
  // The client area has its fixed size even on a screen too small to show it all.
  limits.ptMaxTrackSize.x = std::max(limits.ptMaxTrackSize.x, windowSize_.cx);
  limits.ptMaxTrackSize.y = std::max(limits.ptMaxTrackSize.y, windowSize_.cy);
  limits.ptMaxSize.x = std::max(limits.ptMaxSize.x, windowSize_.cx);
  limits.ptMaxSize.y = std::max(limits.ptMaxSize.y, windowSize_.cy);
}

bool FormWindow::onMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

LRESULT CALLBACK FormWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    self->hwnd_ = window;
    self->keyboard_.attach(window);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!self) return DefWindowProcA(window, message, wParam, lParam);
  return self->handleMessage(message, wParam, lParam);
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (message != WM_NCDESTROY && onMessage(message, wParam, lParam, result)) return result;
  if (keyboard_.handleMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_COMMAND:
      if (lParam != 0 && !creating_ &&
          !(HIWORD(wParam) == EN_CHANGE && reinterpret_cast<HWND>(lParam) == writingControl_)) {
        onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      }
      return 0;  // IDOK and IDCANCEL from the dialog manager do nothing
    case WM_CTLCOLORSTATIC:
      return staticColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SIZE:
      if (!sizable(form_)) return DefWindowProcA(hwnd_, message, wParam, lParam);
      if (!creating_ && wParam != SIZE_MINIMIZED) placeControls();
      return 0;
    case WM_GETMINMAXINFO:
      limitSize(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_DPICHANGED:
      dpi_ = HIWORD(wParam);
      fonts_.rebuild(dpi_);
      sizeWindow(reinterpret_cast<const RECT*>(lParam));
      layOut();
      loadIcons();
      return 0;
    case WM_NCDESTROY:
      keyboard_.detach();
      SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      releaseIcons();
      return 0;
    default:
      return DefWindowProcA(hwnd_, message, wParam, lParam);
  }
}

}  // namespace orvanta
