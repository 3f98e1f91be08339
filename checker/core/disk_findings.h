// Disks the entries of the whole script name inconsistently: a label given
// with different disk numbers, or a number with different labels. The prompt
// asks for a disk by its label, so one of the entries names the wrong disk.
// Pure C++, no Windows header.
#pragma once

#include <vector>

#include "medium_report.h"

// One finding per entry whose pair of number and label first disagrees with an
// earlier entry's, in the sections' order.
void FindDiskDisagreements(const std::vector<SectionReport>& sections, std::vector<Finding>* findings);
