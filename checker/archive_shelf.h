// Every archive the check reads, each read once for the whole check: its
// directory, indexed for our unzip library's own lookup, and its names,
// indexed for the checker's questions about members the localiser misses. A
// check asks one archive about thousands of keys, and the medium does not
// change while it is checked.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "archive_file.h"
#include "member_lookup.h"
#include "member_name_misses.h"

struct ShelvedArchive {
  LookupResult read;  // kFound when the directory was read whole
  ArchiveDirectory directory;
  IndexedNames names;  // point into the directory's bytes
  // The names stored decomposed (a base letter, then its combining marks, as
  // macOS stores names) in Unicode's composed form, by their place in names,
  // and indexed.
  std::map<std::uint32_t, std::string> composed;
  MemberNameIndex composedIndex;
};

class ArchiveShelf {
 public:
  // The archive at path, which archive has opened: read from it the first time.
  const ShelvedArchive& Of(const std::string& path, ArchiveFile& archive);
  // The same, opened here; nullptr when it can't be opened.
  const ShelvedArchive* Of(const std::string& path);

 private:
  std::map<std::string, std::unique_ptr<ShelvedArchive>> archives_;
};
