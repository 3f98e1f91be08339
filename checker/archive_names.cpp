#include "archive_names.h"

#include "archive_file.h"

bool ArchiveNames::Read(const std::string& path) {
  ArchiveFile archive;
  if (!archive.Open(path.c_str()) || ReadArchiveDirectory(archive, &directory_) != LookupResult::kFound) return false;
  const auto size = static_cast<std::size_t>(directory_.location.size);
  std::size_t at = 0;
  for (std::uint64_t entry = 0; entry < directory_.location.entryCount; ++entry) {
    StoredName name;
    if (!ReadEntryName(directory_.bytes.get(), size, at, &name, &at)) break;
    names_.push_back(name);
  }
  return true;
}
