// Every archive the check reads, each read once for the whole check: its
// directory, indexed for our unzip library's own lookup, and its names; and
// the verdict on each member's data, inflated once. A check asks one archive
// about thousands of keys, every language run may reach the same member, and
// the medium does not change while it is checked.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "archive_file.h"
#include "member_lookup.h"

struct ShelvedArchive {
  LookupResult read;  // kFound when the directory was read whole
  ArchiveDirectory directory;
  std::vector<StoredName> names;  // point into the directory's bytes
  // CheckMemberData's answers, by what it reads: where the data lie, how
  // they are packed, their sizes and checksum.
  std::map<std::tuple<std::uint64_t, std::uint16_t, std::uint64_t, std::uint64_t, std::uint32_t>, int> dataChecks;
};

class ArchiveShelf {
 public:
  // The archive at path, which archive has opened: read from it the first time.
  const ShelvedArchive& Of(const std::string& path, ArchiveFile& archive);
  // The same, opened here; nullptr when it can't be opened.
  const ShelvedArchive* Of(const std::string& path);
  // CheckMemberData's answer on a member located in the archive at path,
  // which archive has opened: the data read and inflated the first time only.
  int DataCheckOf(const std::string& path, ArchiveFile& archive, const LocatedMember& member);

 private:
  ShelvedArchive& Shelved(const std::string& path, ArchiveFile& archive);

  std::map<std::string, std::unique_ptr<ShelvedArchive>> archives_;
};
