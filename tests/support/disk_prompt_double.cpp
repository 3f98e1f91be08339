#include "disk_prompt_double.h"

namespace {

DiskPromptDouble* g_active;

}  // namespace

DiskPromptDouble::DiskPromptDouble(HMODULE localiser, Answer answer)
    : answer_(std::move(answer)),
      patch_(localiser, "user32.dll", "MessageBoxA", AsReplacement(&DiskPromptDouble::MessageBoxDouble)) {
  g_active = this;
}

DiskPromptDouble::DiskPromptDouble(HMODULE localiser, std::vector<int> answers)
    : DiskPromptDouble(localiser, [this, answers = std::move(answers)](const ShownPrompt&) {
        const std::size_t index = shown_.size() - 1;
        return index < answers.size() ? answers[index] : IDCANCEL;
      }) {}

DiskPromptDouble::~DiskPromptDouble() { g_active = nullptr; }

int WINAPI DiskPromptDouble::MessageBoxDouble(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  DiskPromptDouble& self = *g_active;
  self.shown_.push_back({owner, text != nullptr ? text : "<null>", caption != nullptr ? caption : "<null>", style});
  return self.answer_(self.shown_.back());
}
