// Finds a member in an archive: the end record, the directory and the member's
// local header, read through the pure directory parser. Pure C++.
#pragma once

#include <cstddef>
#include <cstdint>

#include "archive_reader.h"
#include "directory_index.h"
#include "heap_array.h"
#include "lookup_result.h"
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
  // How many bytes the buffer holds: a directory read again into the same
  // record reuses it when it fits.
  std::size_t capacity = 0;
  DirectoryIndex index;
};

// The end record and the whole directory. kFound when read.
LookupResult ReadArchiveDirectory(ArchiveReader& archive, ArchiveDirectory* directory);

// A member's local header, all of it, where its directory entry places it.
struct LocalHeader {
  std::uint64_t position;
  HeapArray<std::uint8_t> bytes;
  std::size_t size;
};

// Reads the local header of the entry, each byte once: its fixed part says how
// long its name and extra field are. kCorruptArchive when it does not lie in
// front of the directory; kFound when read.
LookupResult ReadLocalHeader(ArchiveReader& archive, const DirectoryLocation& location, const MemberEntry& entry,
                             LocalHeader* header);

// The member in a directory that ReadArchiveDirectory read from this archive.
// kFound when the member is there and can be read.
LookupResult LookUpMemberIn(ArchiveReader& archive, const ArchiveDirectory& directory, const WantedName& wanted,
                            LocatedMember* member);

// Both of them.
LookupResult LookUpMember(ArchiveReader& archive, const WantedName& wanted, LocatedMember* member);
