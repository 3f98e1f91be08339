// The same work as one dunzip call, done plainly: the shortest program that
// finds the member in the archive, inflates (or copies) it with zlib into a new
// file beside the target, checks its CRC-32, gives it the member's DOS time and
// moves it over the target only then. It gives the library's guarantee (an
// existing file is replaced only by a whole, checked one) and does nothing the
// library does not; it skips the library's checks of names, sizes and headers.
#pragma once

// True when the member arrived with its CRC-32 and was put in place.
bool ExtractPlainly(const char* archivePath, const char* memberName, const char* outputPath);
