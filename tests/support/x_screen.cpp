#include "x_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "built_files.h"
#include "files.h"
#include "host_command.h"
#include "window_watch.h"

namespace {

std::string Failure(const char* step, const HostCommandResult& result) {
  return std::string(step) + " failed (status " + std::to_string(result.status) + "): " + result.output;
}

int ColoursIn(const std::string& picture) {
  const HostCommandResult counted = RunHostCommand({IDENTIFY_PROGRAM, "-format", "%k", picture});
  return counted.finished && counted.status == 0 ? std::atoi(counted.output.c_str()) : 0;
}

Screenshot TakeScreenshot(const std::string& name, HWND window) {
  Screenshot shot;
  shot.screen = std::string(SCREENSHOT_FOLDER) + "/" + name + ".png";
  shot.window = std::string(SCREENSHOT_FOLDER) + "/" + name + "-window.png";
  const HostCommandResult taken = RunHostCommand({IMPORT_PROGRAM, "-window", "root", shot.screen});
  if (taken.status != 0) {
    shot.failure = Failure("import", taken);
    return shot;
  }
  RECT area;
  if (!GetWindowRect(window, &area)) {
    shot.failure = "the window was gone before its picture was cut out";
    return shot;
  }
  const std::string geometry = std::to_string(area.right - area.left) + "x" + std::to_string(area.bottom - area.top) +
                               "+" + std::to_string(area.left) + "+" + std::to_string(area.top);
  const HostCommandResult cut =
      RunHostCommand({CONVERT_PROGRAM, shot.screen, "-crop", geometry, "+repage", shot.window});
  if (cut.status != 0) {
    shot.failure = Failure("convert", cut);
    return shot;
  }
  shot.screenColours = ColoursIn(shot.screen);
  shot.windowColours = ColoursIn(shot.window);
  return shot;
}

}  // namespace

std::string WhyNoXServer() {
  char display[256];
  const DWORD length = GetEnvironmentVariableA("DISPLAY", display, sizeof display);
  if (length == 0 || length >= sizeof display) return "DISPLAY is not set: no X server to show real windows on";
  const HostCommandResult geometry = RunHostCommand({XDOTOOL_PROGRAM, "getdisplaygeometry"});
  if (!geometry.finished || geometry.status != 0) {
    return std::string("no X server answers on DISPLAY=") + display + ": " + geometry.output;
  }
  return "";
}

Screenshot SaveScreenshot(const std::string& name, HWND window) {
  CreateFolders(WinePathOf(SCREENSHOT_FOLDER));
  // A window that has just shown may not have painted yet: a picture of it in
  // one colour is taken again, for a few seconds.
  Screenshot shot = TakeScreenshot(name, window);
  for (int attempt = 0; attempt < 10 && shot.failure.empty() && shot.windowColours < 2; ++attempt) {
    Sleep(500);
    shot = TakeScreenshot(name, window);
  }
  return shot;
}

void ExpectPicture(const Screenshot& picture) {
  EXPECT_EQ(picture.failure, "");
  EXPECT_TRUE(FileExists(WinePathOf(picture.screen.c_str()))) << picture.screen;
  EXPECT_TRUE(FileExists(WinePathOf(picture.window.c_str()))) << picture.window;
  EXPECT_GT(picture.screenColours, 1) << picture.screen << " is blank";
  EXPECT_GT(picture.windowColours, 1) << picture.window << " is blank";
}

std::string ClickOn(HWND window) {
  RECT area;
  if (!GetWindowRect(window, &area)) return "the window is gone";
  // Wine's screen coordinates are the X server's root coordinates.
  const std::string x = std::to_string((area.left + area.right) / 2);
  const std::string y = std::to_string((area.top + area.bottom) / 2);
  const HostCommandResult clicked =
      RunHostCommand({XDOTOOL_PROGRAM, "mousemove", "--sync", x, y, "sleep", "0.2", "click", "1"});
  return clicked.status == 0 ? "" : Failure("xdotool", clicked);
}

std::string AnswerWithTheMouse(HWND dialog, int buttonId) {
  std::string failure;
  HWND button = GetDlgItem(dialog, buttonId);
  if (button == nullptr) {
    failure = "the dialog has no button " + std::to_string(buttonId);
  } else {
    failure = ClickOn(button);
  }
  if (failure.empty() && !WaitUntilGone(dialog, 30000)) failure = "the dialog stayed open after the click";
  if (!failure.empty() && IsWindow(dialog)) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  return failure;
}
