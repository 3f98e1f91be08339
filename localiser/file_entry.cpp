#include "file_entry.h"

#include "text.h"

FileEntry SplitFileEntry(char (&value)[kValueCapacity]) {
  const char* fields[9];
  SplitFields(value, kValueCapacity, fields, 9);
  return FileEntry{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7], fields[8]};
}
