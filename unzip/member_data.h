// Copies one member's data from the archive into the output file, inflating a
// deflated member, and checks its length and CRC-32 against the directory.
#pragma once

#include "archive_file.h"
#include "member_lookup.h"
#include "output_file.h"

// A DunzipResult: kExtracted when every byte arrived and the checksum matches.
int CopyMemberData(ArchiveFile& archive, const LocatedMember& member, OutputFile& output);
