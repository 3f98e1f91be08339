// The X server on which Wine shows the real windows: whether there is one,
// pictures of its screen and input through it, by the host's X tools.
#pragma once

#include <windows.h>

#include <string>

// Empty when an X server answers on DISPLAY; otherwise why the window tests
// cannot run here.
std::string WhyNoXServer();

struct Screenshot {
  std::string screen;  // the whole screen, a Unix path
  std::string window;  // the part under the window
  int screenColours = 0;
  int windowColours = 0;
  std::string failure;  // empty when both pictures were taken
};

// Fails the test unless both pictures were taken and neither is blank.
void ExpectPicture(const Screenshot& picture);

// Saves the X screen as it is now as SCREENSHOT_FOLDER/name.png, and the part
// that `window` covers as name-window.png.
Screenshot SaveScreenshot(const std::string& name, HWND window);

// Presses and releases the first mouse button over the middle of the window
// (a button), as the user's mouse would; empty on success, else what failed.
std::string ClickOn(HWND window);

// Clicks the dialog's button with the mouse and waits until the dialog is gone.
// Empty on success, else what failed; a dialog still open then is ended by a
// message, so that the modal call that shows it returns and the test goes on.
std::string AnswerWithTheMouse(HWND dialog, int buttonId);
