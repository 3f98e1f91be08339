// The bytes the in-process check reads from one archive: the test program's
// imports of CreateFileA, ReadFile and CloseHandle, which the check's code
// linked into it calls, forwarded to the real ones and counted for the
// handles opened on a file of that name. One at a time.
#pragma once

#include <windows.h>

#include <set>
#include <string>

#include "import_patch.h"

class ArchiveReadCount {
 public:
  // name: the archive's file name, any letter case.
  explicit ArchiveReadCount(const std::string& name);
  ~ArchiveReadCount();
  ArchiveReadCount(const ArchiveReadCount&) = delete;
  ArchiveReadCount& operator=(const ArchiveReadCount&) = delete;

  unsigned long long bytes() const { return counted_.bytes; }

  struct Counted {
    std::string name;  // in upper case
    std::set<HANDLE> handles;
    unsigned long long bytes;
  };

 private:
  Counted counted_;
  ImportPatch open_;
  ImportPatch read_;
  ImportPatch close_;
};
