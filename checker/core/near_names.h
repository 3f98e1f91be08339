// The checker's one home for names near one that was asked for: a section name
// or a member path a letter or two away, as a typo makes them. Names are
// compared as the localiser compares them, ignoring ASCII letter case, and a
// '/' counts as a '\'. Pure C++, no Windows header.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The fewest letters inserted, removed or replaced, or pairs of neighbours
// swapped, that turn a into b.
std::size_t EditDistance(const std::string& a, const std::string& b);

// The candidates near the wanted name, nearest first, at most `most`: at most
// two letters away (one for a name of up to four letters), or ending in the
// same last path component. The wanted name itself is none of them.
std::vector<std::string> NearNames(const std::string& wanted, const std::vector<std::string>& candidates,
                                   std::size_t most);

// "A, B, C": the names as one fact.
std::string NameList(const std::vector<std::string>& names);
