// The shipped meravint-check.exe run as a user runs it, its output caught.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "temp_folder.h"

struct CheckerOutput {
  DWORD exitStatus;
  std::string out;
  std::string err;
};

// meravint-check.exe with the arguments; its output goes through files in root.
CheckerOutput RunChecker(const TempFolder& root, const std::string& arguments);

// meravint-check.exe started afresh from the host in the Unix locale (such as
// "ru_RU.UTF-8"), from which Wine takes its ANSI code page: a Windows parent
// cannot change that for its child.
CheckerOutput RunCheckerInLocale(const std::string& locale, const std::vector<std::string>& arguments);
