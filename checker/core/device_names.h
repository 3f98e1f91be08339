// Keys that Windows takes for a device (CON, COM1, COM¹ and the others), which
// the unzip library refuses: the file is not installed. The knowledge of which
// names are devices is the library's own (member_name.h). Pure C++, no Windows
// header.
#pragma once

#include <vector>

#include "medium_report.h"
#include "text_conversions.h"

// A finding for each refused key whose file name is a device's.
void FindDeviceNames(const SectionReport& section, const TextConversions& conversions, std::vector<Finding>* findings);
