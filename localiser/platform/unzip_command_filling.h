// How the localiser fills the command record for the unzip library.
#pragma once

#include <cstddef>

#include "unzip_command.h"

// The text that the record's emptyText points to; the localiser never writes it.
constexpr std::size_t kEmptyTextCapacity = 256;

// Writes the defaults into all 142 bytes of the record.
void InitUnzipCommand(UnzipCommand& command);

// The fields written before every call; every other field keeps what the last
// call left in it.
void PrepareUnzipCall(UnzipCommand& command, const char* archivePath, const char* emptyText, const char* memberPath,
                      const char* destinationFolder);
