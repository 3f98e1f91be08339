// The medium's unzip library, bound as the localiser binds it: from the script
// folder, by the same load and entry look-up. Loading it runs the library's
// start-up code, as the localiser's run will.
#pragma once

#include <string>
#include <vector>

#include "medium_report.h"

// Binds and frees the library; with findings when it can't be bound (the
// localiser then answers -1) or is not ours (the predictions assume our lookup).
UnzipLibraryReport CheckUnzipLibrary(const std::string& scriptFolder, std::vector<Finding>* findings);
