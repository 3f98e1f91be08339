// Where the build put the binaries under test, as Wine paths (drive Z: is /).
#pragma once

#include <string>

// A Unix path of the build, as the Windows path that reaches it under Wine.
std::string WinePathOf(const char* unixPath);

// The Unix path that a Windows path names under Wine (its own extension of
// kernel32); empty when it names none.
std::string UnixPathOf(const std::string& windowsPath);
