// What the user sees of a real message box (of this or another process).
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

struct MessageBoxView {
  std::string caption;
  std::string text;
  std::vector<std::pair<int, std::string>> buttons;  // the visible ones: id and label
  HICON icon = nullptr;                              // the one shown, null when none
  HWND owner = nullptr;
};

MessageBoxView ViewOfMessageBox(HWND box);
