#include "ui/win32/control_text.h"

namespace orvanta {
namespace {

bool isMultiLineEdit(HWND control) {
  char className[16] = {};
  GetClassNameA(control, className, sizeof className);
  return lstrcmpiA(className, "Edit") == 0 && (GetWindowLongA(control, GWL_STYLE) & ES_MULTILINE) != 0;
}

// What the user sees of a multi-line box before its text changes.
struct EditView {
  DWORD selectionStart = 0;
  DWORD selectionEnd = 0;
  int firstVisibleLine = 0;
  bool caretAtEnd = true;
  bool scrolledToEnd = true;
};

EditView saveView(HWND edit) {
  EditView view;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&view.selectionStart),
               reinterpret_cast<LPARAM>(&view.selectionEnd));
  const DWORD length = static_cast<DWORD>(GetWindowTextLengthA(edit));
  view.caretAtEnd = view.selectionStart == view.selectionEnd && view.selectionEnd >= length;
  view.firstVisibleLine = static_cast<int>(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
  SCROLLINFO scroll{};
  scroll.cbSize = sizeof scroll;
  scroll.fMask = SIF_ALL;
  if (GetScrollInfo(edit, SB_VERT, &scroll) && scroll.nPage > 0 &&
      scroll.nMax - scroll.nMin + 1 > static_cast<int>(scroll.nPage)) {
    view.scrolledToEnd = scroll.nPos + static_cast<int>(scroll.nPage) > scroll.nMax;
  }
  return view;
}

// Puts the selection and the view back after the text changed underneath them.
void restoreView(HWND edit, const EditView& view) {
  if (!view.caretAtEnd) {
    SendMessageA(edit, EM_SETSEL, view.selectionStart, view.selectionEnd);
  } else {
    const int end = GetWindowTextLengthA(edit);
    SendMessageA(edit, EM_SETSEL, end, end);
  }
  if (view.scrolledToEnd) {
    SendMessageA(edit, WM_VSCROLL, SB_BOTTOM, 0);
  } else {
    const int first = static_cast<int>(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
    SendMessageA(edit, EM_LINESCROLL, 0, view.firstVisibleLine - first);
  }
}

// Changes a multi-line box with drawing held back, so the jumps between the old
// view, the end and the restored view never show.
template <typename Change>
void changeKeepingView(HWND edit, const EditView& view, Change change) {
  SendMessageA(edit, WM_SETREDRAW, FALSE, 0);
  change();
  restoreView(edit, view);
  SendMessageA(edit, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(edit, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}

}  // namespace

std::string controlText(HWND control) {
  const int length = GetWindowTextLengthA(control);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const int copied = GetWindowTextA(control, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

void replaceControlText(HWND control, std::string_view text) {
  const std::string copy(text);
  if (!isMultiLineEdit(control)) {
    SetWindowTextA(control, copy.c_str());
    return;
  }
  const EditView view = saveView(control);
  if (view.caretAtEnd && view.scrolledToEnd) {
    // The box's own replacement of its whole text leaves the caret and the view
    // at the new end and repaints only what changed; setting the text with the
    // drawing held back repaints the whole box and its frame, which costs twice
    // as much under Wine.
    SendMessageA(control, EM_SETSEL, 0, -1);
    SendMessageA(control, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(copy.c_str()));
    return;
  }
  changeKeepingView(control, view, [&] { SetWindowTextA(control, copy.c_str()); });
}

void appendEditText(HWND edit, std::string_view text) {
  if (text.empty()) return;
  const std::string copy(text);
  const auto append = [&] {
    const int end = GetWindowTextLengthA(edit);
    SendMessageA(edit, EM_SETSEL, end, end);
    SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(copy.c_str()));
  };
  if (!isMultiLineEdit(edit)) {
    append();
    return;
  }
  const EditView view = saveView(edit);
  if (view.scrolledToEnd && view.selectionStart == view.selectionEnd) {
    // Following the end, as a log view mostly is: the box's own append scrolls
    // and repaints just the new lines. Holding the drawing back and repainting
    // the whole box instead costs several milliseconds a line under Wine.
    append();
    return;
  }
  changeKeepingView(edit, view, append);
}

}  // namespace orvanta
