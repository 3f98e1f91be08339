// What looking a member up comes to before anything is written: the lookups'
// own answers, which dunzip and the medium checker turn into the library's
// results in one place, DunzipResultOf. Pure C++.
#pragma once

#include "unzip_results.h"

enum class LookupResult {
  kFound,
  kInvalidCommand,
  kArchiveOutOfReach,
  kNotInArchive,
  kCorruptArchive,
  kUnsupported,
  kReadFailed,
  kOutOfMemory,
};

// The result dunzip answers for a lookup; kExtracted for a member found, as
// dunzip goes on to extract it.
DunzipResult DunzipResultOf(LookupResult result);
