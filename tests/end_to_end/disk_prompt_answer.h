// Answers the localiser's disk prompt in place of its MessageBoxA (a real one
// would wait for ever: Wine has no display here) and records every prompt.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "import_patch.h"

struct DiskPrompt {
  std::string text;
  std::string caption;
};

class DiskPromptAnswer {
 public:
  // answer gives IDOK or IDCANCEL; it may first do what the user would do.
  using Answer = std::function<int(const DiskPrompt& prompt)>;

  DiskPromptAnswer(HMODULE localiser, Answer answer);
  ~DiskPromptAnswer();
  DiskPromptAnswer(const DiskPromptAnswer&) = delete;
  DiskPromptAnswer& operator=(const DiskPromptAnswer&) = delete;

  const std::vector<DiskPrompt>& shown() const { return shown_; }

 private:
  static int WINAPI MessageBoxReplacement(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

  Answer answer_;
  std::vector<DiskPrompt> shown_;
  ImportPatch patch_;
};
