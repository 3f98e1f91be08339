#include "disk_prompt_double.h"

namespace {

DiskPromptDouble* g_active;

}  // namespace

DiskPromptDouble::DiskPromptDouble(HMODULE localiser, std::vector<int> answers)
    : answers_(std::move(answers)),
      patch_(localiser, "user32.dll", "MessageBoxA", AsReplacement(&DiskPromptDouble::MessageBoxDouble)) {
  g_active = this;
}

DiskPromptDouble::~DiskPromptDouble() { g_active = nullptr; }

int WINAPI DiskPromptDouble::MessageBoxDouble(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  DiskPromptDouble& self = *g_active;
  self.shown_.push_back({owner, text != nullptr ? text : "<null>", caption != nullptr ? caption : "<null>", style});
  const std::size_t index = self.shown_.size() - 1;
  return index < self.answers_.size() ? self.answers_[index] : IDCANCEL;
}
