// Every archive the check reads, each read once for the whole check: its
// directory, indexed for our unzip library's own lookup, and its names. A check
// asks one archive about thousands of keys, and the medium does not change
// while it is checked.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "archive_file.h"
#include "member_lookup.h"

struct ShelvedArchive {
  LookupResult read;  // kFound when the directory was read whole
  ArchiveDirectory directory;
  std::vector<StoredName> names;  // point into the directory's bytes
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
