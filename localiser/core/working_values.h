// Capacities of the working values of one call of StartLocaliser, terminator
// included. The medium checker holds its values in buffers of the same sizes.
// Pure C++: no Windows header, so that it also builds natively.
#pragma once

#include <cstddef>

// Each field of the argument string and every folder and path the entry works
// with: the script path, the unzip library's path, the Windows and System folders.
constexpr std::size_t kFieldCapacity = 256;

// The size the Windows and System folder queries are given, one less than their
// buffers hold: a folder of 255 characters or more is not taken.
constexpr unsigned kFolderQuerySize = kFieldCapacity - 1;

// The profile value "sLanguage" is kept whole: up to 19 characters.
constexpr std::size_t kLanguageCodeCapacity = 20;
