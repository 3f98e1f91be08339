// What a profile read of the script gave: whether it may have been cut, how
// large the next read is, and the names of a key list that the read wrote whole.
// Pure C++: no Windows header, so that it also builds natively.
#pragma once

#include <cstddef>

// A script within the usual limits is read in one go at the first size; a
// broken file can't make the localiser read more than the ceiling.
constexpr std::size_t kFirstReadSize = 500;
constexpr std::size_t kReadSizeCeiling = std::size_t{1} << 20;

// A list of names (the keys of a section, or the sections) or one value.
enum class ProfileRead { kKeyList, kValue };

// The platform answers size - 2 for a list and size - 1 for a value that did
// not fit. A text that fits with exactly that length answers the same, so it
// counts as cut too: one more read tells.
bool ReadMayBeCut(ProfileRead read, std::size_t returned, std::size_t size);

// Twice the size, held to the ceiling; 0 when the size is already there.
std::size_t NextReadSize(std::size_t size);

// How much of a key list read holds names: what the read says it wrote before
// its own terminator, never more than the buffer. A cut name is followed by its
// NUL at that length, so only the names ended within it arrived whole.
std::size_t KeyListLength(std::size_t size, std::size_t returned);

// The name at position in the first length characters of a key list; nullptr
// where the list ends: at an empty name, or where no NUL ends the name within
// length.
const char* KeyAt(const char* list, std::size_t length, std::size_t position);
