// The lists of names the localiser reads from the script, its sections and a
// section's keys, as the names it walks; and the keys that lie past the part of
// a key list its read takes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "script_reads.h"

// The whole names of a list read, as the localiser walks them.
std::vector<std::string> NamesOf(const char* list, std::size_t length);

std::vector<std::string> SectionNames(const std::string& scriptPath);

// The section's keys after the first keysRead, when the localiser's read of
// its key list (keyList) reached the ceiling: the list read again into a buffer
// that holds the names of a script of scriptSize bytes. Empty when the read
// stayed below the ceiling.
std::vector<std::string> KeysPastCeiling(const std::string& scriptPath, const std::string& section,
                                         const ReadBuffer& keyList, std::size_t keysRead, std::size_t scriptSize);
