// The lists of names the localiser reads from the script, its sections and a
// section's keys, as the names it walks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "script_reads.h"

// The whole names of a list read, as the localiser walks them.
std::vector<std::string> NamesOf(const char* list, std::size_t length);

std::vector<std::string> SectionNames(const std::string& scriptPath);

