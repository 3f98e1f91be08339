// Where the build put the binaries under test, as Wine paths (drive Z: is /).
#pragma once

#include <string>

// A Unix path of the build, as the Windows path that reaches it under Wine.
std::string WinePathOf(const char* unixPath);
