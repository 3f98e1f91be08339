// The free space of the destination folders given, for the rule that the
// installed files fit (volume_space.h).
#pragma once

#include <vector>

#include "medium_report.h"

// Every destination folder a run installs a file in, once, with its volume and
// the bytes free there to the user (GetDiskFreeSpaceExW, which counts quotas),
// asked of the folder, else of its nearest parent that answers.
std::vector<DestinationSpace> SpaceOfDestinations(const std::vector<SectionReport>& sections);
