// Members that an entry means but the localiser's member path misses: one
// folder level too many in front of the language folders, or a name whose
// encoding our unzip library can't match with what the script says (a script
// saved as UTF-8, a name stored decomposed).
#pragma once

#include <string>
#include <vector>

#include "archive_shelf.h"
#include "medium_report.h"

// The archives are read through the shelf of the whole check.
void FindMemberNameMisses(const SectionReport& section, ArchiveShelf& archives, std::vector<Finding>* findings);
