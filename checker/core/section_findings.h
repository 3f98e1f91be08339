// What a section's keys and values show before any archive is opened, and what
// its runs come to. Pure C++, no Windows header.
#pragma once

#include <string>
#include <vector>

#include "medium_report.h"

// The key as the profile functions find it, ASCII letter case aside: the form
// keys written twice are counted by.
std::string FoldedKey(const std::string& key);

// A section the script lacks or without keys, keys past the part of its key
// list the localiser reads, keys written twice, and each distinct key's value
// (entry_findings.h).
void FindSectionProblems(const SectionReport& section, std::vector<Finding>* findings);

// Files not installed, entries skipped, disk prompts, and copies the
// alternative archive passes over, one finding per run (MergeLanguages joins
// them).
void FindRunProblems(const SectionReport& section, std::vector<Finding>* findings);

// The sections of the script near each one asked for that the script lacks
// (a typo in the installer's call or the header), added to its finding.
void NameNearSections(const std::vector<std::string>& scriptSections, std::vector<Finding>* findings);
