#include "window_watch.h"

namespace {

BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<ChildWindow>*>(list)->push_back({child, ClassOf(child), TextOf(child),
                                                                GetDlgCtrlID(child), GetWindowLongA(child, GWL_STYLE),
                                                                IsWindowVisible(child) != FALSE});
  return TRUE;
}

BOOL CALLBACK FindDialogOfThisProcess(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != GetCurrentProcessId() || !IsWindowVisible(window) || ClassOf(window) != "#32770") return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

}  // namespace

std::string TextOf(HWND window) {
  // WM_GETTEXT reaches a window of another thread or process; its owner's
  // message loop answers.
  char text[1024];
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                           &length)) {
    return "";
  }
  return std::string(text, length < sizeof text ? length : sizeof text - 1);
}

std::string ClassOf(HWND window) {
  char name[256];
  const int length = GetClassNameA(window, name, sizeof name);
  return std::string(name, length > 0 ? length : 0);
}

std::vector<ChildWindow> ChildWindowsOf(HWND window) {
  std::vector<ChildWindow> children;
  EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

HWND WaitForWindow(const char* className, const std::string& caption, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  do {
    HWND window = FindWindowA(className, caption.c_str());
    if (window != nullptr && IsWindowVisible(window)) return window;
    Sleep(50);
  } while (GetTickCount() - start < milliseconds);
  return nullptr;
}

bool WaitUntilGone(HWND window, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  do {
    if (!IsWindow(window) || !IsWindowVisible(window)) return true;
    Sleep(50);
  } while (GetTickCount() - start < milliseconds);
  return false;
}

std::string CloseStrayDialog() {
  HWND stray = nullptr;
  EnumWindows(FindDialogOfThisProcess, reinterpret_cast<LPARAM>(&stray));
  if (stray == nullptr) return "";
  const std::string caption = TextOf(stray);
  PostMessageA(stray, WM_COMMAND, IDCANCEL, 0);
  return caption;
}
