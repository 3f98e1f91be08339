// The free space the in-process check sees, whatever the host's disk holds:
// the test program's import of GetDiskFreeSpaceExW, which the check's code
// linked into it calls, answered from a table of folders. One at a time.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "import_patch.h"

class FreeSpaceDouble {
 public:
  // Every folder not answered otherwise has `otherwise` bytes free; a negative
  // number refuses it (ERROR_ACCESS_DENIED).
  explicit FreeSpaceDouble(long long otherwise);
  ~FreeSpaceDouble();
  FreeSpaceDouble(const FreeSpaceDouble&) = delete;
  FreeSpaceDouble& operator=(const FreeSpaceDouble&) = delete;

  // The folder (a closing backslash or none, any letter case) has that many
  // bytes free; a negative number refuses it.
  void Answer(const std::string& folder, long long freeBytes);
  // The folders asked, in order, as passed.
  const std::vector<std::string>& asked() const { return answers_.asked; }

  struct Answers {
    long long otherwise;
    std::map<std::string, long long> byFolder;  // in upper case, without a closing backslash
    std::vector<std::string> asked;
  };

 private:
  Answers answers_;
  ImportPatch patch_;
};
