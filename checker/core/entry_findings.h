// Findings that one entry's value shows by itself, before any archive is
// opened: the keyword, the "NULL" marker, the fields, the disk numbers and
// labels. Pure C++, no Windows header.
#pragma once

#include <string>
#include <vector>

#include "finding.h"

// The longest label the disk prompt is made for.
constexpr std::size_t kLongestPromptLabel = 225;

// value: the key's whole value as the profile read gives it.
void FindEntryProblems(const std::string& section, const std::string& key, const std::string& value,
                       std::vector<Finding>* findings);

// Whether the name holds a wildcard of the platform's file search (* or ?).
bool HoldsWildcard(const std::string& name);

// The keyword that a mistyped one most likely means (same letters, other case or
// blanks), or "" when there is none.
std::string IntendedKeyword(const std::string& keyword);
