// Whether the files an installation writes fit on the volumes of the
// destination folders given. Pure C++, no Windows header.
#pragma once

#include <cstdint>
#include <vector>

#include "medium_report.h"

// The largest keys a finding names; the count says how many more there are.
constexpr std::size_t kLargestKeysNamed = 5;

// Per volume, for each installation a target makes (one language: each run
// alone, or with the sections in call order that language's runs of all of
// them), the most bytes its files occupy at once: the unzip library writes a
// file beside the one it replaces and removes that only once the new one is in
// place, so a file needs its whole size while it is written and its size less
// the old one's after. One finding for each volume and installation whose
// height exceeds the bytes free there, on the line of the largest file's entry.
void FindVolumesTooSmall(const MediumReport& report, std::vector<Finding>* findings);
