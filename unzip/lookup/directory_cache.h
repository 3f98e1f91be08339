// The last archive's directory, kept for the next call while the file is
// unchanged: a localiser run asks one archive for member after member, and a
// large directory read and searched afresh on every call costs more than a small
// member's extraction. The file counts as unchanged only while its path, volume
// serial number, file index, size and last-write time all stay the same, so a
// rewritten archive, or another disk in the drive under the same path, is always
// read anew.
#pragma once

#include "archive_file.h"
#include "member_lookup.h"

// LookUpMember on the opened archive; path is what it was opened by. The
// directory is read from the file unless the cache holds this very file's; a
// directory that was read whole replaces the one kept. Calls that overlap on
// several threads are answered without the cache.
LookupResult LookUpMemberCached(ArchiveFile& archive, const char* path, const WantedName& wanted,
                                LocatedMember* member);
