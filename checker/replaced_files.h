// The files an installation would replace: with the destination folders given,
// every file the run installs over an existing one.
#pragma once

#include <vector>

#include "medium_report.h"

void FindReplacedFiles(const SectionReport& section, std::vector<Finding>* findings);
