// One key of the localisation script and its value of nine comma-separated fields.
// Pure C++: no Windows header, so that it also builds natively.
#pragma once

#include <cstddef>

struct FileEntry {
  const char* archiveName;             // "" names no archive
  const char* alternativeArchiveName;  // "NULL" or "" for none
  const char* subFolder;               // "NULL" in any letter case for none
  const char* fallbackFolder;
  const char* destinationKeyword;
  const char* diskNumber;
  const char* diskLabel;
  const char* alternativeDiskNumber;
  const char* alternativeDiskLabel;
};

// Splits the value (a text in a buffer of size bytes) in place; the fields point
// into it, missing ones are "" and whatever follows the ninth is ignored.
FileEntry SplitFileEntry(char* value, std::size_t size);

// Whether the ladder has an alternative archive to move to: "NULL" (exactly, in
// upper case) and an empty field name none.
bool NamesAlternativeArchive(const FileEntry& entry);
