/*
 * Pairs each FileEntry member with its field name in a table ordered like the value's fields, and
 * finds a name by member pointer with a linear search.
 */
#include "entry_fields.h"

const EntryField kEntryFields[kEntryFieldCount] = {
    {"archiveName", &FileEntry::archiveName},
    {"alternativeArchiveName", &FileEntry::alternativeArchiveName},
    {"subFolder", &FileEntry::subFolder},
    {"fallbackFolder", &FileEntry::fallbackFolder},
    {"destinationKeyword", &FileEntry::destinationKeyword},
    {"diskNumber", &FileEntry::diskNumber},
    {"diskLabel", &FileEntry::diskLabel},
    {"alternativeDiskNumber", &FileEntry::alternativeDiskNumber},
    {"alternativeDiskLabel", &FileEntry::alternativeDiskLabel},
};

const char* EntryFieldName(const char* FileEntry::*value) {
  for (const EntryField& field : kEntryFields) {
    if (field.value == value) return field.name;
  }
  // A member that is not in the table gives an empty name.
  return "";
}
