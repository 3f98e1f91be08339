#include "file_entry.h"

#include "text.h"

FileEntry SplitFileEntry(char* value, std::size_t size) {
  const char* fields[9];
  SplitFields(value, size, fields, 9);
  return FileEntry{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7], fields[8]};
}

bool NamesAlternativeArchive(const FileEntry& entry) {
  return entry.alternativeArchiveName[0] != '\0' && !Equals(entry.alternativeArchiveName, "NULL");
}
