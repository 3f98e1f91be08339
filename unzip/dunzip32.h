// DUNZIP32, the unzip library: extracts one member of a zip archive into a
// folder, as the command record asks.
#pragma once

#include "unzip_command.h"
#include "unzip_results.h"

extern "C" {
// Reads archivePath, memberPath and destinationFolder of the record and ignores
// its other fields; never writes the record. The member is written directly
// into the destination folder under the last component of its member path,
// replacing an existing file only once it has been extracted and checked whole.
// Answers with a DunzipResult.
int __stdcall dunzip(UnzipCommand* command);
}
