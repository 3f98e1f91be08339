// How the localisation script is read: the profile functions on the script path,
// the same for the localiser and the medium checker.
#pragma once

#include <cstddef>

#include "file_entry.h"

constexpr std::size_t kKeyListCapacity = 500;

// The section's key names, each ended by a NUL, the list by a further NUL.
void ReadKeyList(const char* scriptPath, const char* sectionName, char (&keyList)[kKeyListCapacity]);

// The key's value; "" when the key is not in the section.
void ReadEntryValue(const char* scriptPath, const char* sectionName, const char* key, char (&value)[kValueCapacity]);

// True when a file (or folder) exists at the path; no search handle stays open.
bool FileExists(const char* path);
