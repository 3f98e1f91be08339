// One key of the localisation script and its value of nine comma-separated fields.
// Pure C++: no Windows header, so that it also builds natively.
#pragma once

#include <cstddef>

constexpr std::size_t kValueCapacity = 500;

struct FileEntry {
  const char* archiveName;
  const char* alternativeArchiveName;  // "NULL" for none
  const char* subFolder;               // "NULL" in any letter case for none
  const char* fallbackFolder;
  const char* destinationKeyword;
  const char* diskNumber;
  const char* diskLabel;
  const char* alternativeDiskNumber;
  const char* alternativeDiskLabel;
};

// Splits the value in place; the fields point into it, missing ones are "" and
// whatever follows the ninth is ignored.
FileEntry SplitFileEntry(char (&value)[kValueCapacity]);
