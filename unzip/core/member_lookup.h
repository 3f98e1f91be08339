// Finds a member in an archive: the end record, the directory and the member's
// local header, read through the pure directory parser. Pure C++.
#pragma once

#include <cstdint>

#include "archive_reader.h"
#include "directory_index.h"
#include "heap_array.h"
#include "zip_directory.h"

struct LocatedMember {
  MemberEntry entry;
  // Where the data lie in the file, bytes in front of the archive counted.
  std::uint64_t dataOffset;
};

// An archive's directory as read from it: where it lies and all its bytes, and
// an index over them for one who asks it many times.
struct ArchiveDirectory {
  DirectoryLocation location;
  HeapArray<std::uint8_t> bytes;
  DirectoryIndex index;
};

// The end record and the whole directory. A DunzipResult: kExtracted when read.
int ReadArchiveDirectory(ArchiveReader& archive, ArchiveDirectory* directory);

// The member in a directory that ReadArchiveDirectory read from this archive.
// A DunzipResult: kExtracted when the member was found and can be read.
int LookUpMemberIn(ArchiveReader& archive, const ArchiveDirectory& directory, const WantedName& wanted,
                   LocatedMember* member);

// Both of them.
int LookUpMember(ArchiveReader& archive, const WantedName& wanted, LocatedMember* member);
