// Finds a member in an opened archive: the end record, the directory and the
// member's local header, read through the pure directory parser.
#pragma once

#include <cstdint>
#include <memory>

#include "archive_file.h"
#include "zip_directory.h"

struct LocatedMember {
  MemberEntry entry;
  std::uint64_t dataOffset;
};

// The archive's whole directory. A DunzipResult: kExtracted when it was read.
int ReadDirectory(ArchiveFile& archive, DirectoryLocation* location, std::unique_ptr<std::uint8_t[]>* directory);

// A DunzipResult: kExtracted when the member was found and can be read.
int LookUpMember(ArchiveFile& archive, const char* memberPath, LocatedMember* member);
