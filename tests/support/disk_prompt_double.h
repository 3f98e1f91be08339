// Stands in for the localiser's MessageBoxA, the disk prompt (a real one would
// wait for ever: Wine has no display here): records every prompt and answers
// through the test's function, which may first do what the user would do.
#pragma once

#include <windows.h>

#include <functional>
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
  using Answer = std::function<int(const ShownPrompt& prompt)>;

  DiskPromptDouble(HMODULE localiser, Answer answer);
  // Gives the answers in turn, IDCANCEL when none is left.
  DiskPromptDouble(HMODULE localiser, std::vector<int> answers);
  ~DiskPromptDouble();
  DiskPromptDouble(const DiskPromptDouble&) = delete;
  DiskPromptDouble& operator=(const DiskPromptDouble&) = delete;

  const std::vector<ShownPrompt>& shown() const { return shown_; }

 private:
  static int WINAPI MessageBoxDouble(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

  Answer answer_;
  std::vector<ShownPrompt> shown_;
  ImportPatch patch_;
};
