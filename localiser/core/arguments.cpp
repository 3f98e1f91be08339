#include "arguments.h"

#include <algorithm>

#include "text.h"

bool SplitArguments(const char* argumentString, Arguments& arguments) {
  if (argumentString == nullptr) return false;
  char copy[kFieldCapacity];
  if (!CopyText(copy, argumentString)) return false;
  // Fewer than four fields is the caller's mistake, which a run with the missing
  // ones empty would answer with 0 as if all had gone well.
  if (std::count(copy, copy + BoundedLength(copy, sizeof copy), ',') < 3) return false;
  const char* fields[4];
  SplitFields(copy, sizeof copy, fields, 4);
  // Every field is part of the copy, so each fits its own buffer of the same size.
  CopyText(arguments.sectionName, fields[0]);
  CopyText(arguments.scriptFolder, fields[1]);
  CopyText(arguments.archiveFolder, fields[2]);
  CopyText(arguments.installationFolder, fields[3]);
  return true;
}

int GetDriveNumber(const char* path) { return static_cast<signed char>(path[0]) - kDriveLetterBase; }
