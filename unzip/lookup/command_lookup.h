// What dunzip decides before it writes anything: whether the command is usable,
// whether the archive is in reach and whether the member is there and readable.
// The medium checker asks the same questions to foresee every answer but those
// of writing the file.
#pragma once

#include "archive_file.h"
#include "member_lookup.h"
#include "member_path_forms.h"
#include "output_path.h"
#include "unzip_command.h"

// The questions before the member is looked for: kFound when the command is
// usable and its archive opened; then memberPath holds the forms of the member
// path to look for and outputPath the file to write.
LookupResult OpenCommandArchive(const UnzipCommand* command, ArchiveFile& archive, MemberPathForms* memberPath,
                                char (&outputPath)[kOutputPathCapacity]);

// kFound when the member was found and can be read; then the archive is open,
// member located and outputPath the file to write.
LookupResult LookUpCommand(const UnzipCommand* command, ArchiveFile& archive, LocatedMember* member,
                           char (&outputPath)[kOutputPathCapacity]);
