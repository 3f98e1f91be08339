// The Windows and System folders as the platform gives them to this process.
#pragma once

#include <string>

std::string WindowsFolder();
std::string SystemFolder();
