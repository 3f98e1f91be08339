// Names of archive members as Windows users write them. Pure C++, no Windows
// header, so that it also builds natively.
#pragma once

#include <cstddef>

// Zip archives separate folders with '/', Windows users with '\': both count
// alike, and ASCII letters are compared without letter case.
bool SameMemberName(const char* stored, std::size_t storedLength, const char* wanted);

// The part of a member path after its last '/' or '\'.
const char* LastPathComponent(const char* memberPath);

// True when the name can only mean a file directly inside a folder: not empty,
// not "." or "..", no drive colon or other character Windows refuses, no device
// name, and no trailing dot or blank (Windows drops them and opens another name).
bool IsPlainFileName(const char* name);
