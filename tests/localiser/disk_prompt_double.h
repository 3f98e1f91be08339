// Stands in for the localiser's MessageBoxA: records every disk prompt and gives
// the answers a test scripted (IDCANCEL when none is left).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "import_patch.h"

struct ShownPrompt {
  HWND owner;
  std::string text;
  std::string caption;
  UINT style;
};

class DiskPromptDouble {
 public:
  DiskPromptDouble(HMODULE localiser, std::vector<int> answers);
  ~DiskPromptDouble();

  const std::vector<ShownPrompt>& shown() const { return shown_; }

 private:
  static int WINAPI MessageBoxDouble(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

  std::vector<int> answers_;
  std::vector<ShownPrompt> shown_;
  ImportPatch patch_;
};
