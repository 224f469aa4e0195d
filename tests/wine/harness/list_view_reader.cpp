/*
 * Asks a list view and its header, through window messages, for texts and rectangles. The system
 * does not carry the structures behind these messages from one process to another, so each request
 * is laid out in a RemoteBuffer inside the window's own process, sent with that process's
 * addresses in it, and the answer read back. One buffer serves all the cells or captions of a
 * call, which works because each SendMessageA returns only after the window has answered. When no
 * buffer can be had, the readers return an empty list and the click is not made.
 */
#include "harness/list_view_reader.h"

#include <commctrl.h>

#include <cstddef>

namespace orvanta::harness {
namespace {

constexpr std::size_t kCellBytes = 1024;

// A buffer in the process that owns a window, freed with it: messages that carry a pointer are answered there.
class RemoteBuffer {
 public:
  // Either step may fail, for instance when the process may not be opened; address_ then stays
  // null, which is what usable() reports.
  RemoteBuffer(HWND window, std::size_t bytes) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process_) address_ = VirtualAllocEx(process_, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  }
  ~RemoteBuffer() {
    // The memory goes first, since freeing it needs the handle still open.
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  bool usable() const { return address_ != nullptr; }
  char* at(std::size_t offset) const { return static_cast<char*>(address_) + offset; }
  bool write(std::size_t offset, const void* bytes, std::size_t count) const {
    return WriteProcessMemory(process_, at(offset), bytes, count, nullptr) != FALSE;
  }
  bool read(std::size_t offset, void* bytes, std::size_t count) const {
    return ReadProcessMemory(process_, at(offset), bytes, count, nullptr) != FALSE;
  }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

std::string cellText(HWND listView, const RemoteBuffer& buffer, int row, int column) {
  LVITEMA item{};
  item.iSubItem = column;
  // The text area follows directly after the structure in the same buffer. This pointer is an
  // address in the other process and must not be dereferenced here.
  item.pszText = buffer.at(sizeof item);
  item.cchTextMax = static_cast<int>(kCellBytes);
  if (!buffer.write(0, &item, sizeof item)) return {};
  // The answer is the text's length without its terminator, so exactly that many bytes are
  // fetched.
  const LRESULT length = SendMessageA(listView, LVM_GETITEMTEXTA, static_cast<WPARAM>(row),
                                      reinterpret_cast<LPARAM>(buffer.at(0)));
  std::string text(static_cast<std::size_t>(length), '\0');
  if (length > 0) buffer.read(sizeof item, text.data(), text.size());
  return text;
}

HWND headerOf(HWND listView) { return reinterpret_cast<HWND>(SendMessageA(listView, LVM_GETHEADER, 0, 0)); }

}  // namespace

std::vector<std::vector<std::string>> listViewRows(HWND listView) {
  const int rows = static_cast<int>(SendMessageA(listView, LVM_GETITEMCOUNT, 0, 0));
  const int columns = static_cast<int>(SendMessageA(headerOf(listView), HDM_GETITEMCOUNT, 0, 0));
  RemoteBuffer buffer(listView, sizeof(LVITEMA) + kCellBytes);
  std::vector<std::vector<std::string>> shown;
  if (!buffer.usable()) return shown;
  for (int row = 0; row < rows; ++row) {
    std::vector<std::string>& cells = shown.emplace_back();
    for (int column = 0; column < columns; ++column) cells.push_back(cellText(listView, buffer, row, column));
  }
  return shown;
}

std::vector<std::string> listViewColumns(HWND listView) {
  const HWND header = headerOf(listView);
  const int columns = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
  RemoteBuffer buffer(header, sizeof(HDITEMA) + kCellBytes);
  std::vector<std::string> captions;
  if (!buffer.usable()) return captions;
  for (int column = 0; column < columns; ++column) {
    HDITEMA item{};
    item.mask = HDI_TEXT;
    item.pszText = buffer.at(sizeof item);
    item.cchTextMax = static_cast<int>(kCellBytes);
    // The header reports only success, not a length, so the text ends at its terminator. Reading
    // at most 1023 of the 1024 zeroed bytes keeps one there. A failed request still adds an empty
    // caption, so later captions keep their column's index.
    char text[kCellBytes] = {};
    if (buffer.write(0, &item, sizeof item) &&
        SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(buffer.at(0)))) {
      buffer.read(sizeof item, text, sizeof text - 1);
    }
    captions.emplace_back(text);
  }
  return captions;
}

void clickColumnHeader(HWND listView, int column) {
  const HWND header = headerOf(listView);
  RemoteBuffer buffer(header, sizeof(RECT));
  RECT place{};
  if (!buffer.usable() ||
      !SendMessageA(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(buffer.at(0))) ||
      !buffer.read(0, &place, sizeof place)) {
    return;
  }
  // The middle of the header item, in the header's client coordinates, which mouse messages use:
  // left 100, right 180, top 0 and bottom 24 give (140, 12).
  const LPARAM at = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  SendMessageA(header, WM_MOUSEMOVE, 0, at);
  SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(header, WM_LBUTTONUP, 0, at);
}

}  // namespace orvanta::harness
