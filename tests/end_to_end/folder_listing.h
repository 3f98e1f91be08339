// What a folder holds, for tests that check nothing else arrived.
#pragma once

#include <string>
#include <vector>

// The names of the files and folders directly in the folder, sorted, without "." and "..".
std::vector<std::string> NamesIn(const std::string& folder);
