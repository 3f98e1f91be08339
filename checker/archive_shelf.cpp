#include "archive_shelf.h"

#include "checker_paths.h"

namespace {

void ReadNames(ShelvedArchive* shelved) {
  const std::uint8_t* bytes = shelved->directory.bytes.get();
  const auto size = static_cast<std::size_t>(shelved->directory.location.size);
  std::size_t at = 0;
  for (std::uint64_t entry = 0; entry < shelved->directory.location.entryCount; ++entry) {
    StoredName name;
    if (!ReadEntryName(bytes, size, at, &name, &at)) break;
    shelved->names.push_back(name);
  }
}

}  // namespace

const ShelvedArchive& ArchiveShelf::Of(const std::string& path, ArchiveFile& archive) {
  std::unique_ptr<ShelvedArchive>& shelved = archives_[ComparedPath(path)];
  if (shelved == nullptr) {
    shelved.reset(new ShelvedArchive);
    shelved->read = ReadArchiveDirectory(archive, &shelved->directory);
    if (shelved->read == LookupResult::kFound) {
      // Without memory for the index the lookup searches entry by entry.
      shelved->directory.index.Build(shelved->directory.bytes.get(),
                                     static_cast<std::size_t>(shelved->directory.location.size),
                                     shelved->directory.location.entryCount);
      ReadNames(shelved.get());
    }
  }
  return *shelved;
}

const ShelvedArchive* ArchiveShelf::Of(const std::string& path) {
  ArchiveFile archive;
  if (!archive.Open(path.c_str())) return nullptr;
  return &Of(path, archive);
}
