#include "directory_cache.h"

#include <windows.h>

#include <cstring>

#include "bounded_text.h"

namespace {

struct ArchiveIdentity {
  char path[MAX_PATH];
  DWORD volumeSerial;
  DWORD indexHigh;
  DWORD indexLow;
  DWORD sizeHigh;
  DWORD sizeLow;
  FILETIME lastWrite;
};

// False when the file can't say who it is or its path is too long to keep:
// such an archive is never taken from the cache.
bool Identify(const ArchiveFile& archive, const char* path, ArchiveIdentity* identity) {
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(archive.handle().get(), &information)) return false;
  if (!CopyText(identity->path, path)) return false;
  identity->volumeSerial = information.dwVolumeSerialNumber;
  identity->indexHigh = information.nFileIndexHigh;
  identity->indexLow = information.nFileIndexLow;
  identity->sizeHigh = information.nFileSizeHigh;
  identity->sizeLow = information.nFileSizeLow;
  identity->lastWrite = information.ftLastWriteTime;
  return true;
}

bool SameArchive(const ArchiveIdentity& a, const ArchiveIdentity& b) {
  return std::strcmp(a.path, b.path) == 0 && a.volumeSerial == b.volumeSerial && a.indexHigh == b.indexHigh &&
         a.indexLow == b.indexLow && a.sizeHigh == b.sizeHigh && a.sizeLow == b.sizeLow &&
         a.lastWrite.dwLowDateTime == b.lastWrite.dwLowDateTime &&
         a.lastWrite.dwHighDateTime == b.lastWrite.dwHighDateTime;
}

struct DirectoryCache {
  bool filled = false;
  ArchiveIdentity identity{};
  ArchiveDirectory directory{};
};

// Freed with the library.
DirectoryCache g_cache;
LONG g_cacheInUse = 0;

LookupResult LookUpThroughCache(ArchiveFile& archive, const char* path, const WantedName& wanted,
                                LocatedMember* member) {
  ArchiveIdentity identity;
  if (!Identify(archive, path, &identity)) {
    g_cache.filled = false;
    return LookUpMember(archive, wanted, member);
  }
  if (!g_cache.filled || !SameArchive(identity, g_cache.identity)) {
    g_cache.filled = false;
    if (const LookupResult result = ReadArchiveDirectory(archive, &g_cache.directory); result != LookupResult::kFound) {
      return result;
    }
    g_cache.identity = identity;
    g_cache.filled = true;
  } else if (!g_cache.directory.index.built()) {
    // Indexed once the archive is asked again: one search costs less than the
    // index, and a run asks one archive for member after member. Without memory
    // for the index the directory is searched entry by entry.
    g_cache.directory.index.Build(g_cache.directory.bytes.get(),
                                  static_cast<std::size_t>(g_cache.directory.location.size),
                                  g_cache.directory.location.entryCount);
  }
  return LookUpMemberIn(archive, g_cache.directory, wanted, member);
}

}  // namespace

LookupResult LookUpMemberCached(ArchiveFile& archive, const char* path, const WantedName& wanted,
                                LocatedMember* member) {
  if (InterlockedExchange(&g_cacheInUse, 1) != 0) return LookUpMember(archive, wanted, member);
  const LookupResult result = LookUpThroughCache(archive, path, wanted, member);
  InterlockedExchange(&g_cacheInUse, 0);
  return result;
}
