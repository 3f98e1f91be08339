#include "archive_shelf.h"

#include "platform_text.h"

namespace {

// Windows opens a path in any letter case.
std::string ShelfKey(const std::string& path) {
  std::string key = path;
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

bool HasNonAscii(const std::uint8_t* bytes, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    if (bytes[i] >= 0x80) return true;
  }
  return false;
}

void ReadNames(ShelvedArchive* shelved) {
  const std::uint8_t* bytes = shelved->directory.bytes.get();
  const auto size = static_cast<std::size_t>(shelved->directory.location.size);
  std::size_t at = 0;
  for (std::uint64_t entry = 0; entry < shelved->directory.location.entryCount; ++entry) {
    StoredName name;
    if (!ReadEntryName(bytes, size, at, &name, &at)) break;
    shelved->names.names.push_back(name);
  }
  IndexNames(&shelved->names);
  // Text in ASCII is composed already: only the others ask the platform.
  for (std::size_t i = 0; i < shelved->names.names.size(); ++i) {
    const ComparedName name = NameComparedBy(shelved->names.names[i]);
    if (!name.utf8Form || !HasNonAscii(name.bytes, name.length)) continue;
    const std::string text(reinterpret_cast<const char*>(name.bytes), name.length);
    std::string composed;
    if (!ComposedUtf8(text, &composed) || composed == text) continue;
    const auto id = static_cast<std::uint32_t>(i);
    const std::string& kept = shelved->composed[id] = composed;
    shelved->composedIndex.Add(id, reinterpret_cast<const std::uint8_t*>(kept.data()), kept.size());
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
