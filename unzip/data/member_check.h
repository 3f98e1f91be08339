// The answer an extraction of a located member would give on its data, found
// without writing anything: the library's own inflate and CRC-32 check, the
// data discarded. The medium checker asks it to foresee damaged members.
#pragma once

#include "archive_file.h"
#include "member_lookup.h"

// A DunzipResult: kExtracted when the data are whole and the checksum matches,
// else what dunzip would answer for them.
int CheckMemberData(ArchiveFile& archive, const LocatedMember& member);
