// The physical limit for one member: the shortest program that finds it in the
// archive, inflates (or copies) it with zlib, checks its CRC-32 and writes it
// with WriteFile. No safety of our library's: no temporary file, no checks of
// names or sizes beyond what the copy needs.
#pragma once

// True when the member arrived with its CRC-32.
bool ExtractWithZlib(const char* archivePath, const char* memberName, const char* outputPath);
