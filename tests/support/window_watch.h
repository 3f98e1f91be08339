// Real windows seen from the side, while the test's own thread sits in the
// modal call that shows them.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

struct ChildWindow {
  HWND handle;
  std::string className;
  std::string text;
  int id;
  LONG style;
  bool visible;
};

std::string TextOf(HWND window);
std::string ClassOf(HWND window);
// Every child and grandchild, in the order the window lists them.
std::vector<ChildWindow> ChildWindowsOf(HWND window);

// The visible top-level window of the class with exactly this caption, of any
// process, once it has shown; null when none showed within the time.
HWND WaitForWindow(const char* className, const std::string& caption, DWORD milliseconds);
// Closes a visible dialog of this process that the test did not expect (when
// the one it waits for never shows), so that the modal call returns; gives
// its caption, or "" when there was none.
std::string CloseStrayDialog();
// True when the window is gone (or hidden) within the time.
bool WaitUntilGone(HWND window, DWORD milliseconds);

// Runs a function on a thread of its own, joined at the latest on destruction.
class Watcher {
 public:
  explicit Watcher(std::function<void()> watch) : thread_(std::move(watch)) {}
  ~Watcher() { Join(); }
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};
