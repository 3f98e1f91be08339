// Where an extracted member goes: directly inside the destination folder, under
// the last component of its member path, so that no member name (with "..", a
// drive or a leading backslash) can reach outside the folder. Pure C++.
#pragma once

#include <cstddef>

// The ANSI file functions take no longer path.
constexpr std::size_t kOutputPathCapacity = 260;

enum class OutputPathStatus { kBuilt, kNoFolder, kUnusableName, kTooLong };

// destinationFolder, a backslash unless it already ends in a separator, then the
// member path's last component. On any other status path holds no usable text.
OutputPathStatus BuildOutputPath(char (&path)[kOutputPathCapacity], const char* destinationFolder,
                                 const char* memberPath);
