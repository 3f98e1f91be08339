#include "system_folders.h"

#include <gtest/gtest.h>
#include <windows.h>

std::string WindowsFolder() {
  char folder[MAX_PATH];
  EXPECT_GT(GetWindowsDirectoryA(folder, sizeof folder), 0u);
  return folder;
}

std::string SystemFolder() {
  char folder[MAX_PATH];
  EXPECT_GT(GetSystemDirectoryA(folder, sizeof folder), 0u);
  return folder;
}
