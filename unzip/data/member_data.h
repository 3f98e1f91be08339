// Reads one member's data from the archive, inflating a deflated member, hands
// them to a sink chunk by chunk and checks their length and CRC-32 against the
// directory.
#pragma once

#include "archive_file.h"
#include "member_lookup.h"
#include "member_sink.h"

// A DunzipResult: kExtracted when every byte arrived and the checksum matches.
// The sink may have taken data before a failure is found.
int CopyMemberData(ArchiveFile& archive, const LocatedMember& member, MemberSink& sink);
