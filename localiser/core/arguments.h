// The installer's argument string: section name, script folder, archive folder
// and installation folder, separated by commas.
// Pure C++: no Windows header, so that it also builds natively.
#pragma once

#include "working_values.h"

struct Arguments {
  char sectionName[kFieldCapacity];
  char scriptFolder[kFieldCapacity];
  char archiveFolder[kFieldCapacity];
  char installationFolder[kFieldCapacity];
};

// Splits the argument string into its four fields; empty fields stay empty and
// whatever follows a fourth comma is ignored. False, with nothing written, for a
// null pointer, fewer than four fields or more than 255 characters.
bool SplitArguments(const char* argumentString, Arguments& arguments);

// Drive numbers count from the character before 'A': A is drive 1.
constexpr int kDriveLetterBase = 'A' - 1;

// The drive number of a path: its first character as a signed 8-bit code minus
// kDriveLetterBase, unchecked.
int GetDriveNumber(const char* path);
