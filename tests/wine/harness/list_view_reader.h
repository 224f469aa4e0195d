#pragma once
// Reading another process's report list view from outside, as an accessibility tool would: its texts come back
// through a buffer in that process.

#include <windows.h>

#include <string>
#include <vector>

namespace orvanta::harness {

// Every row of the list view, each a list of its columns' texts, in the order shown.
std::vector<std::vector<std::string>> listViewRows(HWND listView);
// The header's captions, left to right.
std::vector<std::string> listViewColumns(HWND listView);
// A click on the header of column, as the mouse makes it; returns once the list has handled it.
void clickColumnHeader(HWND listView, int column);

}  // namespace orvanta::harness
