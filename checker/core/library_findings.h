// What the unzip library beside the script means for the run: none bound (the
// localiser then answers -1), or not ours (the predictions assume our lookup).
// Pure C++, no Windows header.
#pragma once

#include <vector>

#include "medium_report.h"

void FindLibraryProblems(const UnzipLibraryReport& library, std::vector<Finding>* findings);
