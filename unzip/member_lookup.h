// Finds a member in an archive: the end record, the directory and the member's
// local header, read through the pure directory parser. Pure C++.
#pragma once

#include <cstdint>

#include "archive_reader.h"
#include "zip_directory.h"

struct LocatedMember {
  MemberEntry entry;
  // Where the data lie in the file, bytes in front of the archive counted.
  std::uint64_t dataOffset;
};

// A DunzipResult: kExtracted when the member was found and can be read.
int LookUpMember(ArchiveReader& archive, const WantedName& wanted, LocatedMember* member);
