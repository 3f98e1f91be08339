// The shipped meravint-check.exe run as a user runs it, its output caught.
#pragma once

#include <windows.h>

#include <string>

#include "temp_folder.h"

struct CheckerOutput {
  DWORD exitStatus;
  std::string out;
  std::string err;
};

// meravint-check.exe with the arguments; its output goes through files in root.
CheckerOutput RunChecker(const TempFolder& root, const std::string& arguments);
