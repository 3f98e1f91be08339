// A medium whose archive the zip archiver packs, as a true zip64 archive, from
// files made for it: a member that expands past any sane ratio beside ones
// that don't.
#pragma once

#include <string>

#include "medium_builder.h"

// ZEROS.DAT: 24 MiB of zeros, which deflate shrinks past 1000 to 1 (zip64's
// extra field holds its size); LINES.TXT: 2 MiB of numbered lines; SMALL.DAT:
// 64 KiB of zeros, below the size a ratio matters at. Each entry installs one
// into INSTALLDIR from DRIVER.ZIP's ENG folder.
constexpr unsigned long long kZerosSize = 24ull << 20;
constexpr unsigned long long kLinesSize = 2ull << 20;
constexpr unsigned long long kSmallSize = 64ull << 10;

// Lays the script and our unzip library in folders.script and DRIVER.ZIP in
// folders.archives; the files packed lie in the scratch folder. False, with
// the test failed, when the archiver fails.
bool LayExpandingMedium(const MediumFolders& folders, const std::string& scratch);

// The compressed size of ENG/ZEROS.DAT as Python's zipfile reads the archive
// in that folder; -1 when it can't.
long long CompressedZerosSize(const MediumFolders& folders);
