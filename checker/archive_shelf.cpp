#include "archive_shelf.h"

namespace {

// Windows opens a path in any letter case.
std::string ShelfKey(const std::string& path) {
  std::string key = path;
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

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
  std::unique_ptr<ShelvedArchive>& shelved = archives_[ShelfKey(path)];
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
