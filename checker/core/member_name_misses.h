// Members that an entry means but the localiser's member path misses: one
// folder level too many in front of the language folders, or a name whose
// encoding our unzip library can't match with what the script says (a script
// saved as UTF-8, a name stored decomposed). The names are compared by our
// unzip library's own rules (stored_name.h). Pure C++, no Windows header.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "medium_report.h"
#include "stored_name.h"
#include "text_conversions.h"

// The length of the folder levels in front of the wanted path in the stored
// name: 4 ("src/") for "src/ENG/HELP.TXT" asked for as "ENG\HELP.TXT"; 0 when the
// name does not end in the wanted path behind whole folder levels.
std::size_t FoldersInFront(const StoredName& stored, const WantedName& wanted);

// The listed name as our unzip library reads it.
StoredName StoredOf(const ListedName& listed);
// The name as the localiser writes member paths: in the ANSI code page, with
// '\' between its folders.
std::string ShownPath(const ListedName& listed, const TextConversions& conversions);
// A first-level folder's name as ArchiveListing::folderFiles keys it.
std::string FolderKey(const std::string& folder);
// The listing of the archive at that path, in any letter case as Windows opens
// it; nullptr when it was not read.
const ArchiveListing* ListingOf(const std::vector<ArchiveListing>& archives, const std::string& path);

// Indexes the listing's names (its whole, tails and composed indexes, and its
// files by first-level folder): once a check, before the rules ask about the
// thousands of keys of a large medium.
void IndexListing(ArchiveListing* listing, const TextConversions& conversions);

// For every attempt of the section's runs that missed in an archive listed,
// indexed.
void FindMemberNameMisses(const SectionReport& section, const std::vector<ArchiveListing>& archives,
                          const TextConversions& conversions, std::vector<Finding>* findings);

// For every key that a language gets from the fall-back folder although its
// folder in the archive holds other members and another language installs its
// own copy (not the fall-back copy, which its own language gets): most likely a copy forgotten or misnamed in that
// folder. Names the members of that folder nearest to the path asked for.
void FindLanguageFallbacks(const SectionReport& section, const std::vector<ArchiveListing>& archives,
                           std::vector<Finding>* findings);
