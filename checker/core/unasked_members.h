// Members of the medium's archives that no entry of the script asks for, in
// any language folder or the fall-back folder: nothing installs them. Most are
// a forgotten entry or a misnamed member, some deliberate (a readme). Pure
// C++, no Windows header.
#pragma once

#include <vector>

#include "medium_report.h"
#include "text_conversions.h"

// For every archive copy listed (indexed), one finding on the entry whose
// missing member a file's name is near, naming those files, and one for the
// medium as a whole naming the other files. Every entry of the script asks,
// checked or not: in its archive and its alternative archive, under each
// first-level folder of the archive and its fall-back folder, the names
// compared as our unzip library compares them. A file that a finding made
// before (in findings) tells already is left to it: the language-fallback
// finding of the entry it is near, or the finding of the member an entry
// means but misses (a folder level too many, its name's encoding).
void FindUnaskedMembers(const std::vector<ScriptEntry>& entries, const std::vector<ArchiveListing>& archives,
                        const TextConversions& conversions, std::vector<Finding>* findings);
