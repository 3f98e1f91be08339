#include "arguments.h"

#include "text.h"

bool SplitArguments(const char* argumentString, Arguments& arguments) {
  char copy[kFieldCapacity];
  if (!CopyText(copy, argumentString)) return false;
  const std::size_t length = BoundedLength(copy, kFieldCapacity);
  SplitAtCommas(copy);

  using Field = char(Arguments::*)[kFieldCapacity];
  const Field fields[] = {&Arguments::sectionName, &Arguments::scriptFolder, &Arguments::archiveFolder,
                          &Arguments::installationFolder};
  std::size_t position = 0;
  for (Field field : fields) {
    // A field missing from a short string is empty; nothing past its end is read.
    const char* text = position <= length ? copy + position : "";
    CopyText(arguments.*field, text);  // always fits: every field is part of the copy
    position += BoundedLength(text, kFieldCapacity) + 1;
  }
  return true;
}

int GetDriveNumber(const char* path) { return static_cast<signed char>(path[0]) - 64; }
