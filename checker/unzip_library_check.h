// The medium's unzip library, bound as the localiser binds it: from the script
// folder, by the same load and entry look-up. Loading it runs the library's
// start-up code, as the localiser's run will.
#pragma once

#include <string>

#include "medium_report.h"

// Binds and frees the library: whether it binds, why not, and what its version
// block says.
UnzipLibraryReport CheckUnzipLibrary(const std::string& scriptFolder);
