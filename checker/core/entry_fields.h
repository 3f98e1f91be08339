// The nine fields of an entry by the names the guide and the findings give
// them, in the value's order: the checker's one home of those names. Pure C++,
// no Windows header.
#pragma once

#include <cstddef>

#include "file_entry.h"

struct EntryField {
  const char* name;  // "diskNumber"
  const char* FileEntry::*value;
};

constexpr std::size_t kEntryFieldCount = 9;
extern const EntryField kEntryFields[kEntryFieldCount];

// The name of the field the member holds.
const char* EntryFieldName(const char* FileEntry::*value);
