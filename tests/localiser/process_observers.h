// What a call of StartLocaliser leaves in the test's process, read back: the
// current directory, the per-drive environment variables and the libraries it
// asked to load.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "import_patch.h"

std::string CurrentDirectory();

// The variable's value, "<unset>" when there is none.
std::string Environment(const char* name);

// Every path the localiser hands to LoadLibraryA while the log lives; the real
// LoadLibraryA still loads it.
class LoadLibraryLog {
 public:
  explicit LoadLibraryLog(HMODULE localiser);
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  static HMODULE WINAPI Record(LPCSTR path);

  static inline std::vector<std::string> paths_;
  static inline HMODULE(WINAPI* real_)(LPCSTR);
  ImportPatch patch_;
};
